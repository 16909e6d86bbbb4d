#pragma once

#include "engine/core/Callback.h"

// The ways into the player's menus that the home screen, the menu and the news share.
namespace VL::HomeLinks {

/// Fetches the player's own profile and opens it. `onEnd` runs when the player leaves it.
void OpenOwnProfile(Action<> onEnd = {});
/// Lays the other-menu screen over the current one.
void OpenOtherMenu();

}  // namespace VL::HomeLinks
