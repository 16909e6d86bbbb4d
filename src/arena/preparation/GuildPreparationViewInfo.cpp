// The guild's entry times, guardians and row requests, the player's party, the next reward and the bottom buttons.

#include <fmt/format.h>

#include <algorithm>

#include "app/screen/BPresenter.h"
#include "app/screen/MVPManager.h"
#include "arena/guardian/PopupGuildGuardian.h"
#include "arena/preparation/GuildPreparationModel.h"
#include "arena/preparation/GuildPreparationView.h"
#include "arena/preparation/PopupBPReward.h"
#include "arena/preparation/PopupGuildRewardList.h"
#include "arena/preparation/PopupGuildTopJoinSettings.h"
#include "arena/preparation/PopupStrategyMessage.h"
#include "assets/AssetManager.h"
#include "assets/AssetPaths.h"
#include "assets/ResourceContents.h"
#include "base/DateTime.h"
#include "base/DictionaryExtension.h"
#include "base/Log.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "net/APIManager.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

using Top = API::EventGuildBattleTop;

constexpr int ENTRY_SLOTS = 3;
constexpr int GUARDIAN_SLOTS = 3;
constexpr int FRONT_ROW = 1;
constexpr int BACK_ROW = 2;
constexpr int HOW_TO_GUILD = 1;
constexpr const char* CHOSEN_FACE = "Textures/common/button/square_btn_3";
constexpr const char* OTHER_FACE = "Textures/common/button/square_btn_4";

// Read afresh at each use, so that handlers which run long after Init see the changes made since.
Top& Page() { return GuildPreparationView::_eventGuildBattleTop(); }

bool Holds(const std::vector<std::int64_t>& entries, std::int64_t id) { return std::ranges::count(entries, id) > 0; }

}  // namespace

void GuildPreparationView::EntryTime::Bind(Binder& children) {
  for (int i = 1; i <= ENTRY_SLOTS; ++i) {
    // The layout counts from 1 and the list from 0, so "entryTimeValueText1" becomes element 0.
    entryTimeValueTextList.emplace_back();
    children(entryTimeValueTextList.back(), fmt::format("entryTime/entryTimeValueText{}", i));
  }
  children(entrySettingButton, "entryTime/entrySettingButton")(noEntryText, "entryTime/noEntryText");
}

void GuildPreparationView::EntryTime::Init(GuildPreparationView& view, int postID, Action<> updateAction) {
  // A matched guild cannot change its entries, so the button disappears; a member whose post lacks
  // the authority still sees it, but cannot press it.
  entrySettingButton->SetActive(!IsLocked());
  entrySettingButton->SetInteractable(HasAuthority(postID, EGuildPostCategory::ENTRY));
  // Only reported: ShowEntries walks the texts and not the entries, so a fourth entry is left
  // undrawn.
  if (entryTimeValueTextList.size() < Page().guild_battle_entries.size()) LogError("Unexpected !");
  ShowEntries();
  entrySettingButton->SetOnClick(&view, [this, &view, updateAction] {
    // Taken at the tap and not in Init, so the popup opens with the entries last confirmed.
    const std::vector<std::int64_t>& entries = Page().guild_battle_entries;
    API::guild_recruit recruit;
    // The popup wants one flag per window instead of a list of ids: entries {12, 23} set the first
    // and the third flag and clear the second.
    recruit.entry_12 = Holds(entries, 12);
    recruit.entry_21 = Holds(entries, 21);
    recruit.entry_23 = Holds(entries, 23);
    const Ref<PopupGuildTopJoinSettings> popup = PopupGuildTopJoinSettings::Create();
    popup->Init(std::make_shared<API::guild_recruit>(recruit), Page().guild.guild.rank,
                {&view, [this, updateAction](int rank, bool entry12, bool entry21, bool entry23) {
                   // The shared reply is changed first, because the schedule and the redraw that
                   // follow both read it.
                   Top& top = Page();
                   top.guild.guild.rank = rank;
                   top.guild_battle_entries.clear();
                   // Builds the list back from the flags, in the fixed order 12, 21, 23. With
                   // entry12 and entry23 set, the list becomes {12, 23}.
                   for (const auto [id, isSet] : {std::pair{12, entry12}, {21, entry21}, {23, entry23}}) {
                     if (isSet) top.guild_battle_entries.push_back(id);
                   }
                   // The reminders and the footer were set from the old entries when the page was
                   // loaded, so they have to be told again.
                   GuildPreparationModel::ShareSchedule(top);
                   updateAction();
                   ShowEntries();
                 }});
    popup->CallOpenPopup();
  });
}

void GuildPreparationView::EntryTime::ShowEntries() {
  const std::vector<std::int64_t>& entries = Page().guild_battle_entries;
  for (size_t i = 0; i < entryTimeValueTextList.size(); ++i) {
    const Ref<Text>& text = entryTimeValueTextList[i];
    const StructGvgEntry* entry =
        i < entries.size() ? DBManager::Inst().GetGvgEntry_ID(static_cast<int>(entries[i])) : nullptr;
    // A start time that cannot be parsed hides the slot, just as an absent entry does.
    const auto begin = entry ? DateTime::TryParse(entry->begin_at) : std::nullopt;
    text->SetActive(begin.has_value());
    if (begin) text->SetText(begin->ToString("HH:mm") + "~");
  }
  // A guild that has entered no window would otherwise show an empty panel.
  noEntryText->SetActive(entries.empty());
}

void GuildPreparationView::Guardian::Bind(Binder& children) {
  for (int i = 1; i <= GUARDIAN_SLOTS; ++i) {
    guardianButtons.emplace_back();
    guardianIcons.emplace_back();
    children(guardianButtons.back(), fmt::format("guardian/guardianButton{}", i));
    children(guardianIcons.back(), fmt::format("guardian/guardianButton{}/guardianIcon", i));
  }
}

void GuildPreparationView::Guardian::Init(GuildPreparationView& view, int postID) {
  std::vector<int> ids;
  // The map is walked by rising slot number, so the icons follow the order of the slots.
  for (const auto& [slot, guardianID] : Page().guild_guardians) ids.push_back(guardianID);
  SetGuardianIcon(ids);
  for (const Ref<EffectButton>& button : guardianButtons) {
    // Every guardian button opens the same popup for all guardians; the button pressed makes no
    // difference.
    button->SetOnClick(&view, [this, &view, postID] {
      PopupGuildGuardian::OpenGuildGuardians(
          postID, {&view, [this](const PopupGuildGuardian::Guardians& guardians) { ShowSaved(guardians); }});
    });
  }
}

void GuildPreparationView::Guardian::ShowSaved(const std::vector<Events::GuardianListJson>& guardians) {
  // The page keeps the saved order, so that a refill of the panels shows it too.
  std::map<int, int>& bySlot = Page().guild_guardians;
  // Cleared first, since guardians dropped in the popup would otherwise stay under their old
  // numbers.
  bySlot.clear();
  std::vector<int> saved;
  for (const Events::GuardianListJson& guardian : guardians) {
    // The map is keyed by the guardian's new number, while the icons below follow the order of the
    // list received.
    bySlot[guardian.no] = guardian.guardian_id;
    saved.push_back(guardian.guardian_id);
  }
  SetGuardianIcon(saved);
}

void GuildPreparationView::Guardian::SetGuardianIcon(const std::vector<int>& guardianIDs) {
  // Stops at the shorter of the two lists, so surplus guardians are not drawn.
  for (size_t i = 0; i < guardianIDs.size() && i < guardianIcons.size(); ++i) {
    const StructGuardian* guardian = DBManager::Inst().GetGuardian_ID(guardianIDs[i]);
    // An id that the master table lacks skips its own icon only; later guardians keep their
    // positions.
    if (!guardian) continue;
    guardianIcons[i]->SetActive(true);
    guardianIcons[i]->LoadSprite(AssetPaths::GetGuardianIcon(guardian->illust_id));
  }
}

void GuildPreparationView::Role::Bind(Binder& children) {
  children(regulerText, "role/regulerText")(regulerEntryButton, "role/regulerEntryButton");
  children(supportText, "role/supportText")(supportEntryButton, "role/supportEntryButton");
}

void GuildPreparationView::Role::Init(GuildPreparationView& view) {
  ShowCounts();
  ShowChoice(Page().role_request == FRONT_ROW);
  // While locked, the buttons stay visible and still show the choice, unlike the entry and party
  // buttons, which are hidden.
  for (const Ref<EffectButton>& button : {regulerEntryButton, supportEntryButton}) button->SetInteractable(!IsLocked());
  // Both buttons share this action and differ only in the row they send.
  const auto request = [this, &view](int role) {
    APIManager::Inst().SendGuildBattleRoleRequestApi(role).Then(&view, [this, role](const Json& reply) {
      Top& top = Page();
      // Both totals come from the server, since a change of row can lower one count while it
      // raises the other.
      top.regular_request_count = SafeLoad<int>(reply, "regular_request_count");
      top.support_request_count = SafeLoad<int>(reply, "support_request_count");
      // Kept, so that a refill of the panels shows the choice that the server has.
      top.role_request = role;
      // The counts and the faces change only here, once the reply has come, so a tap alone does
      // not alter the panel.
      ShowCounts();
      ShowChoice(role == FRONT_ROW);
    });
  };
  regulerEntryButton->SetOnClick(&view, [request] { request(FRONT_ROW); });
  supportEntryButton->SetOnClick(&view, [request] { request(BACK_ROW); });
}

void GuildPreparationView::Role::ShowCounts() {
  regulerText->SetText(fmt::format("前衛希望数 : {}", Page().regular_request_count));
  supportText->SetText(fmt::format("後衛希望数 : {}", Page().support_request_count));
}

void GuildPreparationView::Role::ShowChoice(bool isFront) {
  // The two faces are set together, so exactly one button looks chosen.
  regulerEntryButton->MainTex()->LoadSprite(isFront ? CHOSEN_FACE : OTHER_FACE);
  supportEntryButton->MainTex()->LoadSprite(isFront ? OTHER_FACE : CHOSEN_FACE);
}

void GuildPreparationView::SelectPartyData::Bind(Binder& children) {
  children(leaderCharaImage, "selectPartyData/leaderCharaImage")(unitName, "selectPartyData/unitName");
  children(totalPower, "selectPartyData/totalPower")(selectPartyButton, "selectPartyData/selectPartyButton");
}

void GuildPreparationView::SelectPartyData::Init(GuildPreparationView& view, const Top::Party& party) {
  const StructCharacter* leader = DBManager::Inst().GetCharacter_ID(party.leader_character_id);
  // A leader id that the master table does not know hides the picture, while the name and the
  // power are still shown.
  leaderCharaImage->SetActive(leader != nullptr);
  if (leader) leaderCharaImage->SetSprite(AssetManager::LoadCharacterIconBreast(leader->illust_id, 1));
  unitName->SetText(party.unit_name);
  // The size tag covers the label only, which leaves the number in the text's own size.
  totalPower->SetText(fmt::format("<size=22>総戦力</size> {}", party.total_power));
  // Uses the same lock as the entry settings: in status 1 or 2 the way to the party editor is
  // hidden.
  selectPartyButton->SetActive(!IsLocked());
  selectPartyButton->SetOnClick(&view, [] { MVPManager::Inst().ChangeView(EUINames::UIOrganizeGuild); });
}

void GuildPreparationView::NextReward::Bind(Binder& children) {
  children(rewadIcon, "nextReward/rewadIconBase/rewadIcon")(rewadIconBase, "nextReward/rewadIconBase");
  children(rewardNameText, "nextReward/rewardNameText")(nowBPValue, "nextReward/nowBPValue");
  children(nextBPValue, "nextReward/nextBPValue")(rewardInfoButton, "nextReward/rewardInfoButton");
}

void GuildPreparationView::NextReward::Init(GuildPreparationView& view,
                                            const std::vector<Top::BPReward>& rewardItemDataList, int nowBP) {
  // Takes the first reward in list order whose need lies strictly above the present points, so the
  // list has to rise by need. With needs 100, 300 and 500, a guild at 300 is shown the one at 500,
  // as the one at 300 is already reached.
  const auto next = std::ranges::find_if(rewardItemDataList,
                                         [nowBP](const Top::BPReward& reward) { return reward.need_point > nowBP; });
  const bool hasNext = next != rewardItemDataList.end();
  // Once every reward is reached there is no next one: the needed points read 0 and the name
  // becomes dashes.
  const int nextBP = hasNext ? next->need_point : 0;
  const int resourceID = hasNext ? next->resource_id : 0;
  const std::optional<ResourceContents::ResourceContentData> data =
      hasNext ? std::optional(ResourceContents::GetContentData(next->resource_type, resourceID)) : std::nullopt;
  // A resource without a name counts as not found, so its icon and frame are hidden together
  // instead of showing a half-filled reward.
  const bool isShown = data && !data->name.empty();
  rewadIcon->SetActive(isShown);
  rewadIconBase->SetActive(isShown);
  if (isShown) {
    rewadIcon->LoadSprite(data->spritePath);
    rewadIconBase->LoadSprite(AssetPaths::GetRarityItemBG(data->rarity, true));
    rewardNameText->SetText(data->name);
  } else {
    Log("GuildPreparationView", fmt::format("not found item data : itemID = {}", resourceID));
    rewardNameText->SetText("---");
  }
  nowBPValue->SetText(std::to_string(nowBP));
  nextBPValue->SetText(std::to_string(nextBP));
  // The handler keeps its own copy, because the list passed in belongs to the shared reply, which
  // the next visit replaces.
  const std::vector<Top::BPReward> rewards = rewardItemDataList;
  // The points are fixed here as well, so the popup shows the same numbers as the panel until the
  // next Init.
  rewardInfoButton->SetOnClick(&view, [nowBP, nextBP, rewards] {
    const Ref<PopupBPReward> popup = PopupBPReward::Create();
    popup->Init(nowBP, nextBP, rewards);
    popup->CallOpenPopup();
  });
}

void GuildPreparationView::BottomButton::Bind(Binder& children) {
  children(messageButton, "bottomButton/messageButton")(rewardButton, "bottomButton/rewardButton");
  children(helpButton, "bottomButton/helpButton");
}

void GuildPreparationView::BottomButton::Init(GuildPreparationView& view) {
  messageButton->SetOnClick(&view, [&view] {
    // Read at the tap, so the popup starts from the last saved message and not from the one
    // present at Init.
    const Top& top = Page();
    const Ref<PopupStrategyMessage> popup = PopupStrategyMessage::Create();
    const std::optional<std::string> message =
        top.guild.strategy_comment.empty() ? std::nullopt : std::optional(top.guild.strategy_comment);
    popup->Init(top.post_id, message, {&view, [&view](const std::string& text) {
                                         APIManager::Inst().SendGuildBattleEditApi(text).Then(
                                             &view, [text](const Json&) { Page().guild.strategy_comment = text; });
                                       }});
    popup->CallOpenPopup();
  });
  rewardButton->SetOnClick(&view, [] {
    const Top& top = Page();
    const Ref<PopupGuildRewardList> popup = PopupGuildRewardList::Create();
    // The rank is read at the tap, so a rank just changed in the join settings already counts for
    // the reward list.
    popup->Init(static_cast<EGuildRank>(top.guild.guild.rank), top.rank_win_rewards, top.rank_participation_rewards);
    popup->CallOpenPopup();
  });
  helpButton->SetOnClick(&view, [] { MVPManager::Inst().ChangeView(EUINames::UIHelp, HOW_TO_GUILD); });
}

}  // namespace VL
