/*
 * Makes the whole part a button whose tap calls CallQuestCancel and hands it Refresh as a
 * callback, so that the button can follow the quest record's presence.
 */
#include "quest/menu/PartsQuestRestart.h"

#include "app/screen/MVPManager.h"
#include "engine/Ui.h"
#include "engine/input/Button.h"
#include "player/UserDataManager.h"

namespace VL {
namespace {
const RegisterComponent<PartsQuestRestart> REGISTRATION("PartsQuestRestart");
}

void PartsQuestRestart::Bind(Binder& children) {
  children.Get<Button>(".").OnClick(
      this, [this] { MVPManager::Inst().CallQuestCancel({this, &PartsQuestRestart::Refresh}); });
}

void PartsQuestRestart::Refresh() { SetActive(UserDataManager::Inst()._user_quest_progress != nullptr); }

}  // namespace VL
