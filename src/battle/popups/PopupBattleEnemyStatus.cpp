/*
 * Registers the window and connects its close button, the only control it binds, to closing the
 * popup.
 */
#include "battle/popups/PopupBattleEnemyStatus.h"

#include "engine/Ui.h"
#include "engine/input/Button.h"

namespace VL {
namespace {
const RegisterComponent<PopupBattleEnemyStatus> REGISTRATION("PopupBattleEnemyStatus");
}

void PopupBattleEnemyStatus::Bind(Binder& children) {
  children.Get<Button>("closeButton").OnClick(this, [this] { CallClosePopup(); });
}

}  // namespace VL
