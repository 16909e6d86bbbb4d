#include "arena/preparation/PopupGuildTopJoinSettings.h"

#include "base/DateTime.h"
#include "base/DictionaryExtension.h"
#include "base/Log.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "guild/GuildOpeners.h"
#include "master/DBManager.h"
#include "master/Enums.h"
#include "net/APIManager.h"
#include "ui/ColorUtils.h"
#include "ui/EffectButton.h"
#include "ui/PopupHelpWindow.h"

namespace VL {
namespace {

const RegisterComponent<PopupGuildTopJoinSettings> REGISTRATION("PopupGuildTopJoinSettings");

constexpr int BEGINNER_MODE = 1;
constexpr int NORMAL_MODE = 2;
constexpr Color NOT_TAKING_PART = ColorUtils::ToRGB(0x8c8478);
constexpr const char* HELP_TITLE = "アリーナのモード";

/// The windows beyond the third have no flag of their own.
bool* FlagOf(API::ArenaEntries& entries, size_t index) {
  switch (index) {
    case 0: return &entries.entry_12;
    case 1: return &entries.entry_21;
    case 2: return &entries.entry_23;
    default: return nullptr;
  }
}

std::string Face(bool isChosen) {
  return isChosen ? "Textures/common/button/square_btn_3" : "Textures/common/button/square_btn_1";
}

void DrawModeButton(EffectButton& button, bool isSelect) {
  button.SetInteractable(!isSelect);
  button.MainTex()->LoadSprite(Face(isSelect));
  // The chosen button cannot be tapped, yet its label stays white on the dark face; the other reads blue on the pale
  // one.
  button.InitTextColor(isSelect ? Color::WHITE : ColorUtils::TextDynamisBlueColor);
  button.ButtonText()->SetOutlineEnabled(isSelect);
}

/// Locks a button without greying the white label of a chosen one.
void LockModeButton(EffectButton& button, bool isSelect) {
  button.SetInteractable(false);
  if (isSelect) button.ChangeButtonTextColor(Color::WHITE);
}

/// "12:00~": a window is daily, so its date says nothing.
std::string TimeOfWindow(const std::string& beginAt) {
  const auto begin = DateTime::TryParse(beginAt);
  return begin ? begin->ToString("HH:mm") + "~" : beginAt;
}

/// The guild pages' join settings button: the guild on display there, with its own recruiting record.
const GuildOpeners::Register FROM_GUILD_TOP(GuildOpener::ArenaJoinSetting, [](const GuildOpeners::Request& request) {
  if (!request.guildRecruit) return;
  const Ref<PopupGuildTopJoinSettings> popup = PopupGuildTopJoinSettings::Create();
  popup->Init(std::make_shared<API::ArenaEntries>(*request.guildRecruit), request.guildRank, request.joinSettingAction);
  popup->CallOpenPopup();
});

}  // namespace

void PopupGuildTopJoinSettings::Bind(Binder& children) {
  children(_infoButton, "infoButton")(_balloonImage, "balloonImage")(_modeDetailText, "balloonImage/modeDetailText");
  children(_beginnerButton, "beginnerButton")(_standardButton, "standardButton");
  children(_entryButtonBase, "entryButtonBase")(_okButton, "okButton")(_cancelButton, "cancelButton");
}

void PopupGuildTopJoinSettings::Init(std::shared_ptr<API::ArenaEntries> guildRecruit, int guildRank,
                                     Action<int, bool, bool, bool> updateAction) {
  PopupBaseSpread::Init("JOIN SETTINGS", WINDOW_TYPE::NORMAL);
  // The toggles go to a copy: the caller's record takes the windows only from the completion, once the server has
  // them, so that CANCEL leaves it as it was.
  _guildRecruit = std::make_shared<API::ArenaEntries>(*guildRecruit);
  _updateAction = std::move(updateAction);
  _isBeginner = guildRank == static_cast<int>(EGuildRank::BEGINNER);
  SetDetailComment(_isBeginner);
  DrawModeButton(*_beginnerButton, _isBeginner);
  DrawModeButton(*_standardButton, !_isBeginner);
  _beginnerButton->SetOnClick(this, [this] { ChooseMode(true); });
  _infoButton->SetOnClick(this, [this] { OpenHelp(); });
  _standardButton->SetOnClick(this, [this] { ChooseMode(false); });
  // A guild stays in its mode unless the player first chooses the beginners'.
  LockModeButton(*_standardButton, !_isBeginner);

  for (const Ref<Node>& old : _entryButtons) {
    if (old) old->DestroyNow();
  }
  _entryButtons.clear();
  _entryButtonBase->SetActive(true);
  const Rows<StructGvgEntry> rows = DBManager::Inst().GetGvgEntry();
  for (size_t i = 0; i < rows.size(); ++i) {
    Node& clone = _entryButtonBase->GetNode().Clone(*_entryButtonBase->GetNode().Parent());
    clone.SetName("entryButton" + std::to_string(i + 1));
    const bool* flag = FlagOf(*_guildRecruit, i);
    const std::string beginAt = rows[i]->begin_at;
    SetEntryButton(clone, beginAt, flag && *flag);
    clone.GetComponent<EffectButton>()->SetOnClick(this,
                                                   [this, &clone, i, beginAt] { ToggleEntry(clone, i, beginAt); });
    _entryButtons.emplace_back(clone);
  }
  _entryButtonBase->SetActive(false);
  _okButton->SetOnClick(this, [this] { Submit(); });
  _cancelButton->SetOnClick(this, [this] { CloseAndDestroy(); });
}

void PopupGuildTopJoinSettings::CallOpenPopup(Action<> openCompleteAction, float duration) {
  if (PopupHelpWindow::IsAlreadyRead(PopupHelpWindow::TUTORIAL_PAGE::GUILD_ARENA_MODE)) {
    PopupBaseSpread::CallOpenPopup(openCompleteAction, duration);
  } else {
    OpenHelp();
  }
}

void PopupGuildTopJoinSettings::OpenHelp() {
  PopupHelpWindow::Open(PopupHelpWindow::TUTORIAL_PAGE::GUILD_ARENA_MODE, HELP_TITLE, false,
                        {this, [this] { PopupBaseSpread::CallOpenPopup(); }});
}

void PopupGuildTopJoinSettings::SetDetailComment(bool isBeginner) {
  // The balloon is turned over to point at the chosen button, which stands beside the other; its text stays as it is.
  _balloonImage->GetNode().SetScale({isBeginner ? 1.0f : -1.0f, 1});
  _modeDetailText->GetNode().SetScale({isBeginner ? 1.0f : -1.0f, 1});
  _modeDetailText->SetText(isBeginner ? "初心者用のモードです。\nマッチングはビギナー同士で行われます。"
                                      : "通常モードです。");
}

void PopupGuildTopJoinSettings::ChooseMode(bool isBeginner) {
  _isBeginner = isBeginner;
  DrawModeButton(*_beginnerButton, isBeginner);
  DrawModeButton(*_standardButton, !isBeginner);
  SetDetailComment(isBeginner);
}

void PopupGuildTopJoinSettings::SetEntryButton(Node& entryObj, const std::string& beginAt, bool isSelect) {
  entryObj.GetComponent<EffectButton>()->MainTex()->LoadSprite(Face(isSelect));
  const Ref<Text> time = entryObj.Find("TimeText")->GetComponent<Text>();
  const Ref<Text> join = entryObj.Find("JoinText")->GetComponent<Text>();
  time->SetText(TimeOfWindow(beginAt));
  join->SetText(isSelect ? "参加" : "未参加");
  for (const Ref<Text>& text : {time, join}) {
    text->SetColor(isSelect ? Color::WHITE : NOT_TAKING_PART);
    text->SetOutlineEnabled(isSelect);
  }
}

void PopupGuildTopJoinSettings::ToggleEntry(Node& entryObj, size_t index, const std::string& beginAt) {
  bool* flag = FlagOf(*_guildRecruit, index);
  const bool isSelect = flag ? !*flag : entryObj.Find("JoinText")->GetComponent<Text>()->PlainText() != "参加";
  if (flag) *flag = isSelect;
  SetEntryButton(entryObj, beginAt, isSelect);
}

void PopupGuildTopJoinSettings::Submit() {
  const int mode = _isBeginner ? BEGINNER_MODE : NORMAL_MODE;
  const Rows<StructGvgEntry> rows = DBManager::Inst().GetGvgEntry();
  API::EntryTimes entries;
  const bool flags[] = {_guildRecruit->entry_12, _guildRecruit->entry_21, _guildRecruit->entry_23};
  for (size_t i = 0; i < entries.size() && i < rows.size(); ++i) {
    if (flags[i]) entries[i] = rows[i]->id;
  }
  APIManager::Inst()
      .SendGuildBattleDoEntryApi(mode, entries)
      .Then(this,
            [this, flags = std::array{flags[0], flags[1], flags[2]}](const Json& reply) {
              _updateAction(SafeLoad<int>(reply, "rank"), flags[0], flags[1], flags[2]);
              CloseAndDestroy();
            })
      .OnFailure(this, [](const std::string& failure) { LogError("PopupGuildTopJoinSettings", failure); });
}

}  // namespace VL
