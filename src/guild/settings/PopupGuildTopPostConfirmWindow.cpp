/*
 * Shows a post with its old and new holder and sends the change to the server on OK. Both cards
 * get the same post and no action, so they differ in the holder alone and cannot be tapped.
 * Whether there is a new member decides the text and the request. Success tells the caller the new
 * holder's id and closes the window; a failure is logged and leaves it open.
 */
#include "guild/settings/PopupGuildTopPostConfirmWindow.h"

#include "base/JP.h"
#include "base/Log.h"
#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "guild/settings/PartsGuildTopPostItem.h"
#include "net/APIManager.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {
const RegisterComponent<PopupGuildTopPostConfirmWindow> REGISTRATION("PopupGuildTopPostConfirmWindow");
}  // namespace

void PopupGuildTopPostConfirmWindow::Bind(Binder& children) {
  children(_oldPost, "oldPost")(_newPost, "newPost")(_confirmText, "confirmText")(_okButton, "okButton");
  children(_cancelButton, "cancelButton");
}

void PopupGuildTopPostConfirmWindow::Init(const API::guild_post& postData, const GuildMember* oldMember,
                                          const GuildMember* newMember, Action<int> confirmAction) {
  PopupBaseSpread::Init("GUILD POSITION", WINDOW_TYPE::MEDIUM);
  _oldPost->Init(postData, oldMember, {});
  _newPost->Init(postData, newMember, {});
  _confirmText->SetText(newMember ? JP::GuildTop_PostConfirmChangeText : JP::GuildTop_PostConfirmRemoveText);
  // This is the record's own `id`, which the server call takes; the cards look up name and icon by
  // `post_id`. The ids are copied because the member pointers may not outlive Init, and 0 stands
  // for nobody.
  const int postID = postData.id;
  const int newID = newMember ? newMember->user_id : 0;
  const int oldID = oldMember ? oldMember->user_id : 0;
  _okButton->SetOnClick(this, [this, postID, newID, oldID, confirmAction] {
    // Setting names the post and the new holder, but clearing names the old holder. With post 3
    // held by user 7, choosing user 9 sends (3, 9) and choosing nobody sends 7.
    APIRequest& request = newID != 0 ? APIManager::Inst().SendGuildPostSetApi(postID, newID)
                                     : APIManager::Inst().SendGuildPostRejectApi(oldID);
    request
        .Then(this,
              [this, newID, confirmAction] {
                confirmAction(newID);
                CloseAndDestroy();
              })
        .OnFailure(this, [](const std::string& failure) { LogError("PopupGuildTopPostConfirmWindow", failure); });
  });
  _cancelButton->SetOnClick(this, [this] { CloseAndDestroy(); });
}

}  // namespace VL
