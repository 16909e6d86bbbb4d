/*
 * Edits the scout sheet's comment and hands it back on OK. The label on view is the only store of
 * the draft: Init fills it, the input writes to it, and GetMessage reads it at the tap on OK, so
 * cancelling needs nothing undone.
 */
#include "guild/search/PopupGuildTopMessageEditWindow.h"

#include <fmt/format.h>

#include "base/JP.h"
#include "base/Strings.h"
#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "ui/EffectButton.h"
#include "ui/input/PartsInput.h"

namespace VL {
namespace {

const RegisterComponent<PopupGuildTopMessageEditWindow> REGISTRATION("PopupGuildTopMessageEditWindow");

// Counts UTF-16 units, not bytes: ten kana show as 10/50, though they take thirty bytes in UTF-8.
void ShowCount(Text& counter, const std::string& text) {
  counter.SetText(fmt::format("{}/{}", Strings::Utf16Length(text),
                              PopupGuildTopMessageEditWindow::MessageBase::MAX_MESSAGE_LENGTH));
}

}  // namespace

void PopupGuildTopMessageEditWindow::Bind(Binder& children) {
  children(_messageBase.messageText, "messageBase/messageText")(_messageBase.messageCnt, "messageBase/messageCnt");
  children(_messageBase.editButton, "messageBase/editButton");
  children(_okButton, "okButton")(_noButton, "noButton");
}

void PopupGuildTopMessageEditWindow::MessageBase::Init(const Object& owner, const std::string& comment,
                                                       Action<bool> checkMessageAction) {
  // The editor starts from the sheet's own comment, so that OK alone keeps it.
  messageText->SetText(comment.empty() ? std::string(JP::GuildTop_PersonalEdit_DefaultMessageText) : comment);
  ShowCount(*messageCnt, messageText->GetText());
  // The input is made once and kept. A later Init resets the text and the count, but the input
  // goes on telling the first call's `checkMessageAction`.
  if (!partsInput) {
    partsInput = PartsInput::Create(*messageText->GetNode().Parent());
    partsInput->Init(PartsInput::ContentType::Autocorrected, MAX_MESSAGE_LENGTH, false,
                     {&owner, [this, checkMessageAction](std::string text) {
                        // Keeps the comment to one line. Input of nothing but line breaks becomes
                        // empty here and so turns OK off.
                        std::erase(text, '\n');
                        messageText->SetText(text);
                        ShowCount(*messageCnt, text);
                        checkMessageAction(!text.empty());
                      }});
  }
  editButton->SetOnClick(&owner, [this] { partsInput->Open(messageText->GetText()); });
}

const std::string& PopupGuildTopMessageEditWindow::MessageBase::GetMessage() const { return messageText->GetText(); }

void PopupGuildTopMessageEditWindow::Init(const std::string& comment, Action<const std::string&> inputEndAction) {
  PopupBaseSpread::Init("PERSONAL EDIT", WINDOW_TYPE::SMALL);
  // Set here because `checkMessageAction` is heard only after an input, not for the starting text.
  _okButton->SetInteractable(true);
  _messageBase.Init(*this, comment, {this, [this](bool hasMessage) { _okButton->SetInteractable(hasMessage); }});
  _noButton->SetOnClick(this, [this] { CloseAndDestroy(); });
  _okButton->SetOnClick(this, [this, inputEndAction] {
    // The message is a reference into the label, so it is handed over before the window is closed
    // and destroyed.
    inputEndAction(_messageBase.GetMessage());
    CloseAndDestroy();
  });
}

}  // namespace VL
