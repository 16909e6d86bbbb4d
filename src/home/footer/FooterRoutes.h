#pragma once

#include <optional>
#include <vector>

#include "base/EUINames.h"
#include "engine/core/Callback.h"

// Which of the footer's buttons each screen has. There is no history, so the way back is fixed by the screen.
namespace VL::FooterRoutes {

/// These screens fill the display and bring their own back button.
bool HidesFooter(EUINames screen);
bool HasMenuButton(EUINames screen);
/// Empty for a screen without the back and home buttons.
Action<> BackFrom(EUINames screen);
void GoHome();

/// Steps back through the guild pages that were visited, and gives the guild to show. Its page adds it to the trail
/// again. Empty when there is no earlier page.
std::optional<int> PopGuildTrail(std::vector<int>& jumpGuildID);

}  // namespace VL::FooterRoutes
