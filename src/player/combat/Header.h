#pragma once

namespace VL {

/// Places a buff or an ailment in its combatant's one list of status effects, and says which of the two it is.
struct Header {
  static constexpr int BUFF = 0;
  static constexpr int AILMENT = 1;

  int INDEX = 0;  ///< Rises in order of creation; no two entries of a combatant share one.
  int MODE = BUFF;
};

}  // namespace VL
