/*
 * Confirms the removal of a member and sends the request with an optional message. The message
 * lives in the text on screen: the input's callback writes it through ShowMessage, and OK reads it
 * back when tapped. Success runs the caller's action and leaves the window open, so closing it
 * through CloseAndDestroy is up to that action; a failure is logged and the window stays.
 */
#include "guild/settings/PopupGuildTopDismissConfirmWindow.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "base/Strings.h"
#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "guild/settings/PartsGuildTopPostItem.h"
#include "net/APIManager.h"
#include "ui/EffectButton.h"
#include "ui/input/PartsInput.h"

namespace VL {
namespace {
const RegisterComponent<PopupGuildTopDismissConfirmWindow> REGISTRATION("PopupGuildTopDismissConfirmWindow");
}  // namespace

void PopupGuildTopDismissConfirmWindow::Bind(Binder& children) {
  children(_okButton, "okButton")(_noButton, "noButton")(_memberCard, "memberCard")(_messageText, "messageText");
  children(_messageCnt, "messageCnt")(_editButton, "editButton");
}

// `then` runs when the closing has finished but before the node is destroyed, so it can still use
// the window.
void PopupGuildTopDismissConfirmWindow::CloseAndDestroy(Action<> then) {
  CallClosePopup({this, [this, then] {
                    then();
                    GetNode().Destroy();
                  }});
}

void PopupGuildTopDismissConfirmWindow::ShowMessage(const std::string& message) {
  _messageText->SetText(message);
  // Counts UTF-16 units and not bytes: three kana give 3/85 though they take nine bytes in UTF-8.
  _messageCnt->SetText(fmt::format("{}/{}", Strings::Utf16Length(message), MAX_MESSAGE_LENGTH));
}

void PopupGuildTopDismissConfirmWindow::Init(const API::EventGuildIndex::GuildMember& member,
                                             Action<> dismissMemberAction) {
  SetActive(false);
  _memberCard->Init(member, {});
  // Created once and kept, so that another Init does not add a second input beside the text.
  if (!_partsInput) {
    _partsInput = PartsInput::Create(*_messageText->GetNode().Parent());
    _partsInput->Init(PartsInput::ContentType::Autocorrected, MAX_MESSAGE_LENGTH, false,
                      {this, [this](std::string text) {
                         // Line breaks go before the text is shown, and so are neither counted nor
                         // sent.
                         std::erase(text, '\n');
                         ShowMessage(text);
                       }});
  }
  _editButton->SetOnClick(this, [this] { _partsInput->Open(_messageText->GetText()); });
  ShowMessage("");
  // Copied because `member` is a reference that may be gone by the time OK is tapped.
  const int userID = member.user_id;
  _okButton->SetOnClick(this, [this, userID, dismissMemberAction] {
    const std::string& message = _messageText->GetText();
    // An empty text is sent as no message at all, not as an empty string.
    APIManager::Inst()
        .SendGuildDismissApi(userID, message.empty() ? std::nullopt : std::optional(message))
        .Then(this, [dismissMemberAction] { dismissMemberAction(); })
        .OnFailure(this, [](const std::string& failure) { LogError("PopupGuildTopDismissConfirmWindow", failure); });
  });
  _noButton->SetOnClick(this, [this] { CloseAndDestroy(); });
}

}  // namespace VL
