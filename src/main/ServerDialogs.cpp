#include "main/ServerDialogs.h"

#include <algorithm>
#include <memory>

#include "app/PopupLoading.h"
#include "app/popup/PopupDialogSmall.h"
#include "app/screen/MVPManager.h"
#include "boot/PopupMaintenance.h"

namespace VL {
namespace {

/// Under its own name, a feature's `PopupDialogSmall::Create` does not find the dialog and take its buttons over.
constexpr char DIALOG_NAME[] = "ServerDialog";

/// A button's action: `onPressed`, the closing animation, and then the other two.
Action<> Closing(const Ref<PopupBaseSpread>& popup, Action<> onPressed, Action<> onAnswered, Action<> onClosed) {
  const Action<> afterwards(popup, [=] {
    popup->DestroyNode();
    onAnswered();
    onClosed();
  });
  return {popup, [=] {
            onPressed();
            popup->CallClosePopup(afterwards);
          }};
}

}  // namespace

void ServerDialogs::SetLoading(bool isLoading) { PopupLoading::Inst().SetIsAPI(isLoading); }

void ServerDialogs::OpenDialog(Dialog dialog) {
  StartTask(ShowUntilAnswered([dialog = std::move(dialog)](Action<> onAnswered) {
    const Ref<PopupDialogSmall> popup = Popup::Create<PopupDialogSmall>(false);
    popup->GetNode().SetName(DIALOG_NAME);
    // A screen may open a popup of its own in answer to the same failure.
    popup->GetNode().SetSortingOrder(MVPManager::FRONT_ORDER - 1);
    popup->Init(dialog.title, dialog.message, Closing(popup, dialog.onOk, onAnswered, dialog.onClosed),
                dialog.onCancelled ? Closing(popup, {}, onAnswered, dialog.onCancelled) : Action<>());
    return popup;
  }));
}

void ServerDialogs::OpenMaintenance(const std::string& message, Action<> onClosed) {
  StartTask(ShowUntilAnswered([message, onClosed](Action<> onAnswered) {
    const Ref<PopupMaintenance> popup = PopupMaintenance::Create();
    popup->Init(message, MVPManager::Twitter, {}, Closing(popup, {}, onAnswered, onClosed));
    return popup;
  }));
}

// A screen change that was under way may sweep the popup off, and the queue would then wait for good.
Task ServerDialogs::ShowUntilAnswered(Maker make) {
  const auto isAnswered = std::make_shared<bool>(false);
  while (!*isAnswered) {
    // Whoever raised the overlay for the failed request will not get to lower it, and it would cover the buttons.
    PopupLoading::Inst().SetIsManual(false);
    const Ref<PopupBaseSpread> popup = make({this, [isAnswered] { *isAnswered = true; }});
    popup->CallOpenPopup();
    co_await Until([popup] { return !popup; });
  }
}

void ServerDialogs::HidePopups() {
  for (const Ref<Node>& child : MVPManager::Inst().SubCanvas().CopyOfChildren()) {
    if (!child || child->Name() == DIALOG_NAME) continue;
    if (std::ranges::count(MVPManager::DestroyIgnoreList, child->Name()) == 0) child->SetActive(false);
  }
}

void ServerDialogs::GoTitle() {
  // Other dialogs that are still open belong to the session that has just ended.
  StopAllTasks();
  MVPManager::GoTitle();
}

void ServerDialogs::Redirect(int screen) {
  const bool isScreen =
      screen > static_cast<int>(EUINames::INVALID) && screen <= static_cast<int>(EUINames::UIOtherTop);
  if (isScreen) MVPManager::CallRedirect(static_cast<EUINames>(screen));
  // With nowhere to go, the screen that stays must ask again for whatever it was waiting for.
  if (!MVPManager::Inst().IsChanging()) Reload();
}

void ServerDialogs::Reload() { MVPManager::Reload(); }

}  // namespace VL
