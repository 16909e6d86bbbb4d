#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace VL {

class QuestCharacterParam;
struct QuestAilment;
struct QuestBuffParam;

/// A buff or an ailment as the lists and signs show it.
struct StatusEntry {
  static StatusEntry Of(const QuestBuffParam& buff);
  static StatusEntry Of(const QuestAilment& ailment);
  /// All that are in force on a combatant, in the order in which they were applied.
  static std::vector<StatusEntry> AllOf(const QuestCharacterParam& combatant);

  enum class Kind { Buff, Debuff, Ailment };

  /// What lies behind the icon: nothing for an ailment.
  Color GroundColor() const;

  Kind kind = Kind::Buff;
  std::string iconPath;
  std::string name;
  std::string description;
  int turn = 0;
};

}  // namespace VL
