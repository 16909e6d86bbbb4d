/*
 * Shows the player's guild in panels that read one shared record, the one Current returns, and
 * opens the editors for them. Init fills the panels and wires them to each other, because an edit
 * made from one can change what another shows: the name editor also holds the comment, and the
 * arena setting also returns a rank. Editors write to the shared record first and then run the
 * callbacks, which redraw from it. The recruit button depends on the arena panel too, as it can be
 * pressed only while at least one entry time is chosen.
 */
#include "guild/info/PopupGuildTopInfoWindow.h"

#include <fmt/format.h>

#include "app/popup/PopupDialogSmall.h"
#include "assets/AssetPaths.h"
#include "base/JP.h"
#include "base/Log.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "guild/GuildOpeners.h"
#include "guild/GuildTopUtils.h"
#include "guild/info/PopupGuildTopInfoSettings.h"
#include "guild/info/PopupGuildTopNameSettingWindow.h"
#include "guild/top/GuildTopView.h"
#include "master/DBManager.h"
#include "net/APIManager.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PopupGuildTopInfoWindow> REGISTRATION("PopupGuildTopInfoWindow");

constexpr int GUILD_TITLE_TYPE = 2;
// Matches the three entry flags of the recruit data. Tint picks a flag by slot index, so a fourth
// slot would read past its array.
constexpr size_t MAX_ENTRY_ROWS = 3;
constexpr Color NOT_ENTERED = Color::Bytes(128, 128, 128);

using enum EGuildPostCategory;

/// An entry window by the time that it opens; a time that cannot be read is shown as it is stored.
std::string SlotLabel(const StructGvgEntry& entry) {
  // A start at noon gives "12:00~"; no end time is shown.
  const auto begin = DateTime::TryParse(entry.begin_at);
  return begin ? begin->ToString("HH:mm") + "~" : std::string(entry.begin_at);
}

// Returns a reference, so assignments through it change the shared record itself and are seen by
// the other panels.
API::EventGuildIndex& Current() { return GuildTopView::guildTopIndexParamData(); }

// Shared by the name and comment panels, since one popup edits both; updateAction runs after a
// successful save.
void OpenNameSettings(Action<> updateAction) {
  const Ref<PopupGuildTopNameSettingWindow> popup = PopupGuildTopNameSettingWindow::Create();
  popup->Init(updateAction);
  popup->CallOpenPopup();
}

}  // namespace

void PopupGuildTopInfoWindow::Bind(Binder& children) {
  children(_winMessageBase.winCntText, "winCntText");
  children(_guildNameInfo.guildNameText, "nameInfo/guildNameText")(_guildNameInfo.guildLvText, "nameInfo/guildLvText");
  children(_guildNameInfo.rankIcon, "nameInfo/rankIcon")(_guildNameInfo.titleIcon, "nameInfo/titleIcon");
  children(_guildNameInfo.typeRibbonImage, "nameInfo/typeRibbonImage")(_guildNameInfo.editButton,
                                                                       "nameInfo/editButton");
  children(_guildMessageBase.guildMessageText, "messageBase/guildMessageText");
  children(_guildMessageBase.editButton, "messageBase/editButton");
  // This slot is a template: TimeBase::Init copies it for the rows and then hides it.
  children(_timeBase.timeBase, "timeBase/slots/timeSlot")(_timeBase.editButton, "timeBase/editButton");
  children(_conditionBase.moodText, "conditionBase/moodText")(_conditionBase.experienceText,
                                                              "conditionBase/experienceText");
  children(_conditionBase.roleText, "conditionBase/roleText")(_conditionBase.autoJoinText,
                                                              "conditionBase/autoJoinText");
  children(_conditionBase.editButton, "conditionBase/editButton");
  children(_memberRecruitButton, "memberRecruitButton")(_backButton, "backButton");
}

void PopupGuildTopInfoWindow::Init(Action<> updateViewAction) {
  PopupBaseFullScreen::Init(JP::GuildInfo);
  _winMessageBase.Init();
  // The name and message panels redraw each other, whichever of their two edit buttons opened the
  // common editor.
  _guildNameInfo.Init(*this, {this, [this] { _guildMessageBase.UpdateGuildMessage(); }});
  _guildMessageBase.Init(*this, {this, [this] { _guildNameInfo.UpdateGuildDataView(); }});
  // The first callback redraws the rank, which the arena setting can change. The second is already
  // called during this Init, so the recruit button has to be bound by then.
  _timeBase.Init(*this, {this, [this] { _guildNameInfo.UpdateGuildDataView(); }},
                 {this, [this](bool anyEntry) { _memberRecruitButton->SetInteractable(anyEntry); }});
  _conditionBase.Init(*this);
  InitRecruitButton();
  _backButton->SetOnClick(this, [this, updateViewAction] {
    updateViewAction();
    CloseAndDestroy();
  });
}

void PopupGuildTopInfoWindow::WinMessageBase::Init() const {
  winCntText->SetText(fmt::format("{} : {}", JP::ColosseumWinCount, Current().total_win_count));
}

void PopupGuildTopInfoWindow::GuildNameInfo::Init(const Object& owner, Action<> updateAction) {
  UpdateGuildDataView();
  editButton->SetActive(GuildTopView::HasAuthority(EDIT_GUILD_INFO));
  // The panel is a plain struct inside the window and no Object, so the window is passed along as
  // owner of the actions that capture the panel.
  editButton->SetOnClick(&owner, [this, &owner, updateAction] {
    OpenNameSettings({&owner, [this, updateAction] {
                        UpdateGuildDataView();
                        updateAction();
                      }});
  });
}

void PopupGuildTopInfoWindow::GuildNameInfo::UpdateGuildDataView() const {
  const API::EventGuildIndex::Guild& guild = Current().guild;
  guildNameText->SetText(guild.name);
  guildLvText->SetText(fmt::format("Lv{}", guild.lv));
  const auto rank = static_cast<EGuildRank>(guild.rank);
  rankIcon->LoadSprite(AssetPaths::GetGuildRankIconPath(rank));
  // A rank outside the known ones has no ribbon.
  const std::string ribbon = AssetPaths::GetTypeRibbonPath(rank);
  // For such a rank the path ends in '/', with no file name after it. The image is then hidden and
  // no sprite is loaded.
  typeRibbonImage->SetActive(!ribbon.ends_with('/'));
  if (typeRibbonImage->IsActive()) typeRibbonImage->LoadSprite(ribbon);
  // An id of 0 or below skips the lookup. That case and an id without a row both leave title null,
  // which hides the icon.
  const StructTitle* title =
      guild.title_id > 0 ? DBManager::Inst().GetTitle_ID(GUILD_TITLE_TYPE, static_cast<int>(guild.title_id)) : nullptr;
  titleIcon->SetActive(title != nullptr);
  if (title) titleIcon->LoadSprite(AssetPaths::GetItemPath(title->illust_id));
}

void PopupGuildTopInfoWindow::GuildMessageBase::Init(const Object& owner, Action<> updateAction) {
  std::string& comment = Current().guild_recruit.comment;
  // The default is written into the shared record, not just displayed. The name editor therefore
  // starts with it as the comment and sends it along even if the player changes the name alone.
  if (comment.empty()) comment = JP::GuildTop_RecruitDegaultMessage;
  UpdateGuildMessage();
  editButton->SetActive(GuildTopView::HasAuthority(EDIT_GUILD_INFO));
  editButton->SetOnClick(&owner, [this, &owner, updateAction] {
    OpenNameSettings({&owner, [this, updateAction] {
                        UpdateGuildMessage();
                        updateAction();
                      }});
  });
}

void PopupGuildTopInfoWindow::GuildMessageBase::UpdateGuildMessage() const {
  guildMessageText->SetText(Current().guild_recruit.comment);
}

void PopupGuildTopInfoWindow::TimeBase::Tint(bool entry12, bool entry21, bool entry23) const {
  // The flags follow slot order: with false, true, false the second slot turns white and the other
  // two grey.
  const bool flags[] = {entry12, entry21, entry23};
  for (size_t i = 0; i < timeBaseList.size(); ++i) timeBaseList[i]->SetColor(flags[i] ? Color::WHITE : NOT_ENTERED);
}

void PopupGuildTopInfoWindow::TimeBase::Init(const Object& owner, Action<> joinSettingCB,
                                             Action<bool> updateRecruitButton) {
  // Removes the slots of an earlier Init so that a repeated call doesn't pile up copies. The
  // exchange empties the list before the nodes are destroyed.
  for (const Ref<Image>& slot : std::exchange(timeBaseList, {})) {
    if (slot) slot->GetNode().DestroyNow();
  }
  // Shown while it is copied, because this method ends by hiding it and a second Init would
  // otherwise copy a hidden template.
  timeBase->SetActive(true);
  const Rows<StructGvgEntry> rows = DBManager::Inst().GetGvgEntry();
  for (size_t i = 0; i < rows.size(); ++i) {
    // Extra rows are logged and skipped: five rows give three slots and two log entries.
    if (i >= MAX_ENTRY_ROWS) {
      LogError("想定されていません！");
      continue;
    }
    // The copy goes under the template's own parent, next to the earlier slots.
    const Ref<Image> slot = Clone(*timeBase, *timeBase->GetNode().Parent());
    slot->GetNode().SetName("timeSlot" + std::to_string(i + 1));
    slot->GetNode().Find("ValueText")->GetComponent<Text>()->SetText(SlotLabel(*rows[i]));
    timeBaseList.push_back(slot);
  }
  const API::guild_recruit& recruit = Current().guild_recruit;
  Tint(recruit.entry_12, recruit.entry_21, recruit.entry_23);
  // One chosen time is enough to enable recruiting; with none the button is disabled.
  updateRecruitButton(recruit.entry_12 || recruit.entry_21 || recruit.entry_23);
  timeBase->SetActive(false);
  editButton->SetActive(GuildTopView::HasAuthority(ENTRY));
  // Handed to the arena setting screen, which reports the rank and the three entry flags through
  // it.
  const Action<int, bool, bool, bool> update(
      &owner, [this, joinSettingCB, updateRecruitButton](int rank, bool entry12, bool entry21, bool entry23) {
        API::EventGuildIndex& guild = Current();
        // The record is updated before the callbacks run, since joinSettingCB redraws the rank
        // icon and ribbon from it.
        guild.guild.rank = rank;
        guild.guild_recruit.entry_12 = entry12;
        guild.guild_recruit.entry_21 = entry21;
        guild.guild_recruit.entry_23 = entry23;
        if (DBManager::Inst().GetGvgEntry().size() > MAX_ENTRY_ROWS) LogError("想定されていません！");
        Tint(entry12, entry21, entry23);
        joinSettingCB();
        updateRecruitButton(entry12 || entry21 || entry23);
      });
  editButton->SetOnClick(&owner, [update] {
    // Looked up at the click, so the screen opens with the latest rank. The recruit data goes in
    // as a pointer to the shared record, not as a copy.
    API::EventGuildIndex& guild = Current();
    GuildOpeners::Open(
        GuildOpener::ArenaJoinSetting,
        {.joinSettingAction = update, .guildRecruit = &guild.guild_recruit, .guildRank = guild.guild.rank});
  });
}

void PopupGuildTopInfoWindow::ConditionBase::Init(const Object& owner) {
  SetText();
  editButton->SetActive(GuildTopView::HasAuthority(EDIT_GUILD_INFO));
  editButton->SetOnClick(&owner, [this, &owner] {
    const Ref<PopupGuildTopInfoSettings> popup = PopupGuildTopInfoSettings::Create();
    // The popup has stored the new conditions by the time this callback runs, so rereading them is
    // enough.
    popup->Init({&owner, [this] { SetText(); }});
    popup->CallOpenPopup();
  });
}

void PopupGuildTopInfoWindow::ConditionBase::SetText() const {
  using Type = GuildTopUtils::GuildInfoType;
  const API::guild_recruit& recruit = Current().guild_recruit;
  // A value without a label, for which LabelOf returns an empty string, is shown as "-".
  const auto label = [](Type type, int value) {
    const std::string text = GuildTopUtils::LabelOf(type, value);
    return text.empty() ? std::string("-") : text;
  };
  moodText->SetText(label(Type::MOOD, recruit.mood));
  experienceText->SetText(label(Type::EXPERIENCE, recruit.experience));
  roleText->SetText(label(Type::ROLE, recruit.role));
  autoJoinText->SetText(label(Type::AUTO_JOIN, recruit.auto_join));
}

void PopupGuildTopInfoWindow::InitRecruitButton() {
  _memberRecruitButton->SetActive(GuildTopView::HasAuthority(RECRUIT));
  _memberRecruitButton->SetLabel(Current().is_recruiting ? JP::GuildTop_RecruitCancelEntryText
                                                         : JP::GuildTop_RecruitEntryText);
  // The handler reads the recruiting state at the click, so the button needs no new handler when
  // its label flips.
  _memberRecruitButton->SetOnClick(this, &PopupGuildTopInfoWindow::AskRecruiting);
}

// Picks one of three dialogs: withdraw the recruitment if it is running, start it if there is
// room, or say that the guild is full.
void PopupGuildTopInfoWindow::AskRecruiting() {
  const API::EventGuildIndex& guild = Current();
  // Copied by value for the OK actions, which run after this method has returned.
  const int guildID = guild.guild.id;
  const Ref<PopupDialogSmall> dialog = PopupDialogSmall::Create();
  const Action<> cancel(dialog, [dialog] { dialog->CloseAndDestroy(); });
  // Runs on the server's reply. The flag, the label and the dialog stay as they are until then, so
  // the button doesn't announce a state the server hasn't accepted.
  const auto settle = [this, dialog](bool isRecruiting) {
    Current().is_recruiting = isRecruiting;
    _memberRecruitButton->SetLabel(isRecruiting ? JP::GuildTop_RecruitCancelEntryText : JP::GuildTop_RecruitEntryText);
    dialog->CloseAndDestroy();
  };
  if (guild.is_recruiting) {
    dialog->Init("RECRUIT", JP::GuildTop_RecruitCancelMessageText,
                 {this,
                  [this, guildID, settle] {
                    APIManager::Inst().SendGuildRecruitCancelEntryApi(guildID).Then(this, [settle] { settle(false); });
                  }},
                 cancel);
  } else if (std::ssize(guild.guild_members) < guild.guild.max_member) {
    // Reached with at least one free place: 29 members of 30 get here, 30 of 30 get the caution.
    // Withdrawing is tested first, so a full guild can still stop recruiting.
    dialog->Init("RECRUIT", JP::GuildTop_RecruitEntryMessageText,
                 {this,
                  [this, guildID, settle] {
                    APIManager::Inst().SendGuildRecruitEntryApi(guildID).Then(this, [settle] { settle(true); });
                  }},
                 cancel);
  } else {
    // Nothing is sent from this dialog; its one action closes it.
    dialog->Init("CAUTION", JP::GuildTop_RecruitCautionMessageText, cancel);
  }
  dialog->CallOpenPopup();
}

}  // namespace VL
