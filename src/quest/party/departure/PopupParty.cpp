/*
 * Runs the departure from choosing a party to the request that starts the quest.
 * InitPopupPartyData fills the pages and Init sets the quest, the supplies and the lock. A swipe
 * or an arrow then leads to OnPartyChanged, which stores the party and refreshes what depends on
 * it. The choice is kept in PlayerInfo and not in the popup, so the organiser opens on the same
 * party.
 */
#include "quest/party/departure/PopupParty.h"

#include "app/popup/PopupDialogSmall.h"
#include "app/screen/MVPManager.h"
#include "base/Log.h"
#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "master/DBManager.h"
#include "net/APIManager.h"
#include "platform/CacheSystem.h"
#include "player/UserDataManager.h"
#include "quest/ExStructQuestCondition.h"
#include "quest/PlayerInfo.h"
#include "quest/party/QuestParties.h"
#include "quest/party/departure/PartsParty.h"
#include "quest/party/departure/PartsPartyItemSet.h"
#include "ui/EffectButton.h"
#include "ui/paging/PageScrollRect.h"

namespace VL {
namespace {

const RegisterComponent<PopupParty> REGISTRATION("PopupParty");

// Returns a reference, so assigning to the call changes the shared selection. The value counts
// from 1, while the pages count from 0.
int& SelectedParty() { return PlayerInfo::Inst().selectPartyIndex; }

}  // namespace

void PopupParty::Bind(Binder& children) {
  children(_partyScrollView, "parties")(_partsPartyItemSet, "supplies")(_totalBP, "totalPower");
  children(_startButton, "startButton")(_lockButton, "lockButton")(_lockInfoBase, "lockBase")(_lockInfoText,
                                                                                              "lockText");
  _partyScrollView->onEndDragCallback = {this, &PopupParty::OnPartyChanged};
  _startButton->OnClick(this, &PopupParty::QuestStartProcess);
  _lockButton->OnClick(this, &PopupParty::ShowLockInfo);
  children.Get<Button>("leftArrow").OnClick(this, [this] { StepParty(-1); });
  children.Get<Button>("rightArrow").OnClick(this, [this] { StepParty(1); });
  children.Get<Button>("settingButton").OnClick(this, &PopupParty::EditParties);
  children.Get<Button>("cancelButton").OnClick(this, [this] { CallClosePopup(); });
  children.Get<Button>("switchButton").OnClick(this, [this] {
    // Turns the cards of all pages in use, not just the visible one, so the parties stay on the
    // same kind of page while the player swipes.
    for (const Ref<PartsParty>& card : _partsPartyList.Used()) card->SwitchCharacterDataView();
  });
}

void PopupParty::InitPopupPartyData() {
  auto parties = UserDataManager::Inst().GetQuestPartys();
  // Pages follow the party ids in rising order. The selection serves both as page plus one and as
  // party id, so the two agree only while the ids run 1, 2, 3 without a gap.
  std::ranges::sort(parties, {}, [](const auto& party) { return party->party_id; });
  _partyScrollView->ResetSiblingOrder();
  _partsPartyList.Reset();
  for (const auto& party : parties) _partsPartyList.Next(_partyScrollView->Content()).Init(*party);
  _partyScrollView->SaveSiblingOrderList();
  _partyScrollView->SetPageIndex(SelectedParty() - 1, false);
}

void PopupParty::Init(std::string_view title, int questID, int chapter_id, int focusQuestID, int memoryStoneType) {
  PopupBaseSpread::Init(title);
  const StructQuest* quest = DBManager::Inst().GetQuest_ID(questID);
  _title = title;
  // Must be set before InitLockInfo, which looks up the conditions by it.
  _questID = questID;
  // Kept for two uses: the organiser gets it as the way back, and the start reads the content
  // class and the memory stone type from it. An unknown quest counts as class 0.
  _origin = {.target_class_id = quest ? quest->content_class_id : 0,
             .chapter_id = chapter_id,
             .memory_stone_type = memoryStoneType,
             .focus_quest_id = focusQuestID};
  for (const Ref<PartsParty>& card : _partsPartyList.Used()) card->ResetCharacterDataView();
  _partsPartyItemSet->Init();
  InitLockInfo();
  SetTotalBP();
}

void PopupParty::StepParty(int step) {
  _partyScrollView->TurnTo(SelectedParty() - 1 + step);
  OnPartyChanged();
}

void PopupParty::OnPartyChanged() {
  // Stored before the refresh, because SetTotalBP reads the selection again. The page is read back
  // from the scroll view, so swipes and arrows end in the same state.
  SelectedParty() = _partyScrollView->GetPageNow() + 1;
  InitLockInfo();
  SetTotalBP();
}

void PopupParty::InitLockInfo() {
  const auto conditions = DBManager::Inst().GetQuestCondition_QuestID(_questID);
  const bool isMet = ExStructQuestCondition::IsConditionRelease(_questID, true);
  // Just the first condition's description is shown, even when the quest has several.
  _lockInfoText->SetText(conditions.empty() ? "---" : std::string_view(conditions.front()->description));
  // Stops a message that is still fading and hides it at once, so the text of the earlier state
  // doesn't linger.
  Tween::KillFade(_lockInfoBase);
  _lockInfoBase->SetAlpha(0);
  // The two buttons exclude each other: either the quest can be started, or a tap explains why
  // not.
  _lockButton->SetActive(!isMet);
  _startButton->SetActive(isMet);
}

void PopupParty::SetTotalBP() {
  _totalBP->SetText(fmt::format("総戦力：{}", QuestParties::TotalPower(SelectedParty())));
}

void PopupParty::ShowLockInfo() {
  constexpr float FADE = 0.2f, STAY = 2;
  Tween::KillFade(_lockInfoBase);
  _lockInfoBase->SetAlpha(0);
  // The message fades in for 0.2 seconds, stays for 2 and fades out for 0.2. Another tap starts
  // again from invisible.
  Tween::Fade(_lockInfoBase, 1, FADE).OnComplete(this, [this] { Tween::Fade(_lockInfoBase, 0, FADE).SetDelay(STAY); });
}

void PopupParty::EditParties() {
  DestroyNode();
  MVPManager::Inst().ChangeView(TransitionType::Slide, EUINames::UIOrganizeQuest, _origin);
}

// The start is a chain: CallQuestCancel gets ConfirmCost as its callback, ConfirmCost may ask the
// player, and SendQuestStart makes the request.
void PopupParty::QuestStartProcess() { MVPManager::Inst().CallQuestCancel({this, &PopupParty::ConfirmCost}); }

void PopupParty::ConfirmCost() {
  // Only the MEMORY_STONE class asks first, with the popup's title named as what is consumed.
  // Other quests go straight to the request.
  if (_origin.target_class_id != EContentClass::MEMORY_STONE) return SendQuestStart();
  PopupDialogSmall::Ask("CONFIRM", fmt::format("「{}」を消費してクエストを受けます。よろしいですか？", _title),
                        {this, &PopupParty::SendQuestStart});
}

void PopupParty::SendQuestStart() {
  std::vector<int> itemIDs, amounts;
  for (const auto& item : _partsPartyItemSet->SelectItemDataArray()) {
    // Empty slots are skipped, and both lists grow together, so equal positions belong to the same
    // item. Item 7 with 30 owned and a max_num of 10, an empty slot, and item 9 with 2 and a
    // higher limit send the ids 7, 9 and the amounts 10, 2.
    if (!item || item->item_id <= 0) continue;
    itemIDs.push_back(item->item_id);
    amounts.push_back(SupplyItems::CarriedAmount(*item));
  }
  APIManager::Inst()
      .SendQuestStartApi(_questID, SelectedParty(), itemIDs, amounts, _origin.memory_stone_type.value_or(0))
      .Then(this,
            [] {
              MVPManager::Inst().IsUpdateAP = true;
              // The battle file is cleared only after the start succeeded, and before the step
              // screen opens.
              CacheSystem::Clear(UserDataManager::BattleFileName);
              MVPManager::Inst().ChangeView(TransitionType::FadeMask, EUINames::UIQuestStep);
            })
      .OnFailure(this, [](const std::string& error) { LogError(error); });
}

}  // namespace VL
