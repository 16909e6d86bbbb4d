/*
 * Opens the player's menus, either directly or by a screen's name, which OpenScreen checks before
 * it changes the view.
 */
#include "home/HomeLinks.h"

#include "app/screen/MVPManager.h"
#include "base/Log.h"
#include "home/profile/PopupProfile.h"
#include "player/UserDataManager.h"

namespace VL::HomeLinks {

void OpenOwnProfile(Action<> onEnd) { PopupProfile::Open(UserDataManager::Inst().GetUserID(), std::move(onEnd)); }

void OpenOtherMenu() {
  MVPManager::Inst().ChangeView(TransitionType::AddOn, EUINames::UIOtherTop,
                                OtherTopContext{.user_id = UserDataManager::Inst().GetUserID(), .isMenu = true});
}

void OpenScreen(std::string_view name) {
  using enum EUINames;
  const EUINames screen = TryParseEUINames(name).value_or(INVALID);
  // These two screens have openers of their own that supply their arguments, so they are handled
  // before the general check.
  if (screen == UIOtherTop) return OpenOtherMenu();
  if (screen == UIGuildTop) return MVPManager::Inst().CallGuild(0, false);
  // A bare name cannot carry the context that these screens need.
  const bool needsContext = screen == UIQuestSelect || screen == UIGachaResult;
  if (needsContext || MVPManager::RootOf(screen) != MVPManager::SceneRoot::Mypage) {
    return LogError(fmt::format("no link leads to {}", name));
  }
  MVPManager::Inst().ChangeView(screen);
}

}  // namespace VL::HomeLinks
