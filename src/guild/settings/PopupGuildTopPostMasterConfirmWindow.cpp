/*
 * Confirms the handing over of the master post and sends the request for it. The two cards show
 * the same post with the present master and the chosen member. OK sends the member's id; success
 * runs the caller's action and then closes the window, while a failure is logged and leaves it
 * open.
 */
#include "guild/settings/PopupGuildTopPostMasterConfirmWindow.h"

#include "base/Log.h"
#include "engine/Ui.h"
#include "guild/settings/PartsGuildTopPostItem.h"
#include "net/APIManager.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {
const RegisterComponent<PopupGuildTopPostMasterConfirmWindow> REGISTRATION("PopupGuildTopPostMasterConfirmWindow");
}  // namespace

void PopupGuildTopPostMasterConfirmWindow::Bind(Binder& children) {
  children(_okButton, "okButton")(_noButton, "noButton")(_oldPost, "oldPost")(_newPost, "newPost");
}

void PopupGuildTopPostMasterConfirmWindow::CloseAndDestroy() {
  // The node is destroyed in the callback, so that the closing can play out first.
  CallClosePopup({this, [this] { GetNode().Destroy(); }});
}

void PopupGuildTopPostMasterConfirmWindow::Init(const API::guild_post& postData, const GuildMember* oldMember,
                                                const GuildMember& newMember, Action<> confirmAction) {
  SetActive(false);
  _oldPost->Init(postData, oldMember, {});
  _newPost->Init(postData, &newMember, {});
  // Taken now, because the reference to the member need not last until the tap.
  const int userID = newMember.user_id;
  _okButton->SetOnClick(this, [this, userID, confirmAction] {
    APIManager::Inst()
        .SendGuildPostDoMasterDelegationApi(userID)
        .Then(this,
              [this, confirmAction] {
                // Runs while the window still exists; the closing starts after it.
                confirmAction();
                CloseAndDestroy();
              })
        .OnFailure(this, [](const std::string& failure) { LogError("PopupGuildTopPostMasterConfirmWindow", failure); });
  });
  _noButton->SetOnClick(this, [this] { CloseAndDestroy(); });
}

}  // namespace VL
