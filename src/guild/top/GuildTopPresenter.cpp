#include "guild/top/GuildTopPresenter.h"

#include "app/screen/MVPManager.h"

namespace VL {

void GuildTopPresenter::CallGuildTop() { MVPManager::Inst().ChangeView(TransitionType::Fade, EUINames::UIGuildTop); }

}  // namespace VL
