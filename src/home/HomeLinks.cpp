#include "home/HomeLinks.h"

#include "app/screen/MVPManager.h"
#include "net/APIManager.h"
#include "player/UserDataManager.h"

namespace VL::HomeLinks {

void OpenOwnProfile(Action<>) {
  //PROFILE
}

void OpenOtherMenu() {
  MVPManager::Inst().ChangeView(TransitionType::AddOn, EUINames::UIOtherTop,
                                OtherTopContext{.user_id = UserDataManager::Inst().GetUserID(), .isMenu = true});
}

}  // namespace VL::HomeLinks
