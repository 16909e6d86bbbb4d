/*
 * Shows the guild's strategy message with a length counter and lets authorised posts edit it. The
 * label itself holds the current text: the counter, the editor's starting text and the value
 * handed to the callback are all read back from it, so UpdateMessage has to run before ShowCount.
 */
#include "arena/preparation/PopupStrategyMessage.h"

#include <fmt/format.h>

#include "arena/preparation/GuildPreparationView.h"
#include "base/Strings.h"
#include "engine/Ui.h"
#include "engine/layout/Layout.h"
#include "engine/text/Text.h"
#include "ui/EffectButton.h"
#include "ui/input/PartsInput.h"

namespace VL {
namespace {

const RegisterComponent<PopupStrategyMessage> REGISTRATION("PopupStrategyMessage");

constexpr const char* NO_MESSAGE = "特になし";

}  // namespace

void PopupStrategyMessage::Bind(Binder& children) {
  children(_messageText, "messageText")(_messageCntText, "messageCntText");
  children(_writeButton, "writeButton")(_closeButton, "closeButton");
}

void PopupStrategyMessage::Init(int postID, const std::optional<std::string>& message,
                                Action<std::string> writeButtonClickEvent) {
  PopupBaseSpread::Init("MESSAGE", WINDOW_TYPE::NORMAL);
  // Only an absent message gets the placeholder; an empty string stays empty. The counter includes
  // the placeholder, giving "4/300".
  UpdateMessage(message.value_or(NO_MESSAGE));
  ShowCount();
  // The input is created once and kept, so a repeated Init only configures it again.
  if (!_partsInput) _partsInput = PartsInput::Create(_messageText->GetNode());
  _partsInput->Init(PartsInput::ContentType::Autocorrected, MAX_LENGTH, true,
                    {this, [this, writeButtonClickEvent](std::string text) {
                       UpdateMessage(text);
                       ShowCount();
                       writeButtonClickEvent(_messageText->PlainText());
                     }});
  _writeButton->SetActive(GuildPreparationView::HasAuthority(postID, EGuildPostCategory::COMMAND_MESSAGE));
  _writeButton->SetOnClick(this, [this] { _partsInput->Open(_messageText->PlainText()); });
  _closeButton->SetOnClick(this, [this] { CloseAndDestroy(); });
}

void PopupStrategyMessage::UpdateMessage(const std::string& msg) {
  _messageText->SetText(msg);
  Layout::Rebuild(_messageText->GetNode());
  // The parent is laid out after the text, whose new size it depends on.
  if (Node* area = _messageText->GetNode().Parent()) Layout::Rebuild(*area);
}

void PopupStrategyMessage::ShowCount() {
  // Counts UTF-16 units, so a character outside the basic plane, such as many emoji, counts as
  // two.
  _messageCntText->SetText(fmt::format("{}/{}", Strings::Utf16Length(_messageText->PlainText()), MAX_LENGTH));
}

}  // namespace VL
