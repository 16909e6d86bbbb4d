/*
 * Edits the guild's name and comment as drafts and sends both when OK is pressed. The text widgets
 * themselves hold the drafts: each panel's input writes its result there, updates the counter and
 * reports whether the text is usable, and OK is enabled while both are. After the server agrees,
 * the shared guild data is replaced, the caller redraws and the popup closes. A failure is logged
 * and leaves the drafts on screen.
 */
#include "guild/info/PopupGuildTopNameSettingWindow.h"

#include <fmt/format.h>

#include "base/JP.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "guild/top/GuildTopView.h"
#include "net/APIManager.h"
#include "ui/EffectButton.h"
#include "ui/input/PartsInput.h"

namespace VL {
namespace {

const RegisterComponent<PopupGuildTopNameSettingWindow> REGISTRATION("PopupGuildTopNameSettingWindow");

// Shows length against limit: a name of five ASCII letters reads "5/15". The length is counted in
// UTF-16 units, not in the bytes of the string.
void ShowCount(Text& counter, const std::string& text, int maxLength) {
  counter.SetText(fmt::format("{}/{}", Strings::Utf16Length(text), maxLength));
}

}  // namespace

void PopupGuildTopNameSettingWindow::Bind(Binder& children) {
  children(_userNameBase.guildNameText, "nameBase/guildNameText")(_userNameBase.guildNameCnt, "nameBase/guildNameCnt");
  children(_userNameBase.editButton, "nameBase/editButton");
  children(_messageBase.messageText, "messageBase/messageText")(_messageBase.messageCnt, "messageBase/messageCnt");
  children(_messageBase.editButton, "messageBase/editButton");
  children(_okButton, "okButton")(_noButton, "noButton");
}

void PopupGuildTopNameSettingWindow::UserNameBase::Init(const Object& owner, Action<bool> checkGuidNameAction) {
  const std::string& name = GuildTopView::guildTopIndexParamData().guild.name;
  guildNameText->SetText(name);
  ShowCount(*guildNameCnt, name, MAX_NAME_LENGTH);
  // Created once and kept, so a repeated Init refills the text without adding a second input.
  if (!partsInput) {
    partsInput = PartsInput::Create(*guildNameText->GetNode().Parent());
    partsInput->Init(PartsInput::ContentType::Autocorrected, MAX_NAME_LENGTH, false,
                     {&owner, [this, checkGuidNameAction](std::string text) {
                        // Line breaks go first, so input made of nothing else counts as blank
                        // below and falls back to the stored name.
                        std::erase(text, '\n');
                        // A name of blanks alone is no name, as the server holds: the guild keeps its own.
                        if (Strings::Trim(text).empty()) text = GuildTopView::guildTopIndexParamData().guild.name;
                        guildNameText->SetText(text);
                        ShowCount(*guildNameCnt, text, MAX_NAME_LENGTH);
                        checkGuidNameAction(!text.empty());
                      }});
  }
  // Opens with the text on display, so an unsent draft can be edited further.
  editButton->SetOnClick(&owner, [this] { partsInput->Open(guildNameText->GetText()); });
}

const std::string& PopupGuildTopNameSettingWindow::UserNameBase::GetGuildName() const {
  return guildNameText->GetText();
}

void PopupGuildTopNameSettingWindow::MessageBase::Init(const Object& owner, Action<bool> checkMessageAction) {
  const std::string& comment = GuildTopView::guildTopIndexParamData().guild_recruit.comment;
  messageText->SetText(comment);
  ShowCount(*messageCnt, comment, MAX_MESSAGE_LENGTH);
  if (!partsInput) {
    partsInput = PartsInput::Create(*messageCnt->GetNode().Parent());
    partsInput->Init(PartsInput::ContentType::Autocorrected, MAX_MESSAGE_LENGTH, true,
                     {&owner, [this, checkMessageAction](std::string text) {
                        // An emptied comment becomes the default one. Unlike in the name, line
                        // breaks are kept and blanks alone are accepted.
                        if (text.empty()) text = JP::GuildTop_RecruitDegaultMessage;
                        messageText->SetText(text);
                        ShowCount(*messageCnt, text, MAX_MESSAGE_LENGTH);
                        checkMessageAction(!text.empty());
                      }});
  }
  editButton->SetOnClick(&owner, [this] { partsInput->Open(messageText->GetText()); });
}

const std::string& PopupGuildTopNameSettingWindow::MessageBase::GetGuildMessage() const {
  return messageText->GetText();
}

void PopupGuildTopNameSettingWindow::UpdateOk() { _okButton->SetInteractable(_isNameValid && _isMessageValid); }

void PopupGuildTopNameSettingWindow::Init(Action<> updateAction) {
  PopupBaseSpread::Init("GUILD NAME SETTINGS", WINDOW_TYPE::MEDIUM);
  // Both flags start false and are set from the texts further down, once the two panels have been
  // filled.
  _isNameValid = _isMessageValid = false;
  _userNameBase.Init(*this, {this, [this](bool valid) {
                               _isNameValid = valid;
                               UpdateOk();
                             }});
  _messageBase.Init(*this, {this, [this](bool valid) {
                              _isMessageValid = valid;
                              UpdateOk();
                            }});
  // Filling the panels doesn't call their check actions, which run on input, so the starting state
  // has to be worked out here.
  _isNameValid = !_userNameBase.GetGuildName().empty();
  _isMessageValid = !_messageBase.GetGuildMessage().empty();
  UpdateOk();
  _noButton->SetOnClick(this, [this] { CloseAndDestroy(); });
  _okButton->SetOnClick(this, [this, updateAction] {
    // Copies, because the getters return references to the widgets' text. What is stored after the
    // reply is then exactly what was sent, even if a draft has changed meanwhile.
    const std::string name = _userNameBase.GetGuildName();
    const std::string comment = _messageBase.GetGuildMessage();
    APIManager::Inst()
        .SendGuildEditApi({.name = name, .comment = comment})
        .Then(this,
              [this, name, comment, updateAction] {
                // Name and comment live in separate records. Each is copied whole, changed in one
                // field and put back, which keeps its other fields. Both are in place before
                // updateAction redraws from them.
                API::EventGuildIndex::Guild guild = GuildTopView::guildTopIndexParamData().guild;
                guild.name = name;
                GuildTopView::SetGuildData(guild);
                API::guild_recruit recruit = GuildTopView::guildTopIndexParamData().guild_recruit;
                recruit.comment = comment;
                GuildTopView::SetGuildRecruitData(recruit);
                updateAction();
                CloseAndDestroy();
              })
        .OnFailure(this, [](const std::string& failure) { LogError("PopupGuildTopNameSettingWindow", failure); });
  });
}

}  // namespace VL
