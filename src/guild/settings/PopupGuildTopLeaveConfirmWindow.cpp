/*
 * Asks for confirmation, then sends the request to leave the guild and acts on the reply. The
 * reply decides between two ways on: either the player is out and the guild screens are rebuilt,
 * or the server refuses and its reason is shown in a dialog. A failed request is logged and leaves
 * the window open for another try.
 */
#include "guild/settings/PopupGuildTopLeaveConfirmWindow.h"

#include "app/popup/PopupDialogSmall.h"
#include "base/DictionaryExtension.h"
#include "base/JP.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "guild/settings/PopupGuildTopSettingWindow.h"
#include "guild/top/GuildTopPresenter.h"
#include "net/APIManager.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {
const RegisterComponent<PopupGuildTopLeaveConfirmWindow> REGISTRATION("PopupGuildTopLeaveConfirmWindow");
}  // namespace

void PopupGuildTopLeaveConfirmWindow::Bind(Binder& children) {
  children(_leaveMessageText, "leaveMessageText")(_leaveConfirmText, "leaveConfirmText");
  children(_leaveWarningText, "leaveWarningText")(_okButton, "okButton")(_noButton, "noButton");
}

// Runs `then` after the closing and before the node is destroyed. Leave uses it to put off the
// change of screen until the window has closed.
void PopupGuildTopLeaveConfirmWindow::CloseAndDestroy(Action<> then) {
  CallClosePopup({this, [this, then] {
                    then();
                    GetNode().Destroy();
                  }});
}

void PopupGuildTopLeaveConfirmWindow::Init(std::string_view guildName) {
  // Init leaves the window inactive; its creator calls CallOpenPopup afterwards.
  SetActive(false);
  _leaveMessageText->SetText(Strings::Format(JP::GuildTop_LeaveMessageText, guildName));
  _leaveConfirmText->SetText(JP::GuildTop_LeaveConfirmText);
  _leaveWarningText->SetText(JP::GuildTop_LeaveWarningText);
  _okButton->SetLabel(JP::Button_OK);
  _noButton->SetLabel(JP::Button_CANCEL);
  _okButton->SetOnClick(this, &PopupGuildTopLeaveConfirmWindow::Leave);
  _noButton->SetOnClick(this, [this] { CloseAndDestroy(); });
}

void PopupGuildTopLeaveConfirmWindow::Leave() {
  APIManager::Inst()
      .SendGuildLeaveApi()
      .Then(this,
            [this](const Json& reply) {
              // A reply that is not an object says nothing about the outcome, so the window stays
              // as it is.
              if (!reply.is_object()) return;
              // Zero means that the player may go. Any other value leads to the caution below.
              if (SafeLoad<int>(reply, "move_limitation") == 0) {
                // The settings windows go first, as they show the guild just left; then the guild
                // top is called anew. The callback captures nothing, so it does not depend on this
                // window.
                CloseAndDestroy([] {
                  PopupGuildTopSettingWindow::DeleteObj();
                  GuildTopPresenter::CallGuildTop();
                });
                return;
              }
              const Ref<PopupDialogSmall> caution = PopupDialogSmall::Create();
              // The button closes just the caution, and the question stays open beneath it. The
              // callback is bound to the caution itself, not to this window.
              caution->Init("CAUTION!", SafeLoad<std::string>(reply, "regulation_message"),
                            {caution, [caution] { caution->CloseAndDestroy(); }});
              caution->CallOpenPopup();
            })
      .OnFailure(this, [](const std::string& failure) { LogError("PopupGuildTopLeaveConfirmWindow", failure); });
}

}  // namespace VL
