#pragma once

#include <string_view>

#include "engine/core/Callback.h"

// The ways into the player's menus that the home screen, the menu and the news share.
namespace VL::HomeLinks {

/// Fetches the player's own profile and opens it. `onEnd` runs when the player leaves it.
void OpenOwnProfile(Action<> onEnd = {});
/// Lays the other-menu screen over the current one.
void OpenOtherMenu();

/// For a name from the server or the master data. Only the screens of the home root that need nothing to be prepared
/// can be reached this way; any other name is logged and ignored.
void OpenScreen(std::string_view name);

}  // namespace VL::HomeLinks
