#pragma once

#include <string>

namespace VL {

/// A random GUID in its 36-character form. It comes from the system's entropy, not from the game's seeded generator,
/// because an install id is what logs a player in.
std::string NewGuid();

}  // namespace VL
