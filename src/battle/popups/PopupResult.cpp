/*
 * Shows the result of a quest or an expedition in two steps, first the characters and then the
 * rewards, and finally calls back. The close button moves the mode on by one, and SetMode builds
 * the view for it. Character cards are filled from the store before the reply is written to it,
 * and they animate to the new values once the popup has opened.
 */
#include "battle/popups/PopupResult.h"

#include <fmt/format.h>

#include <algorithm>

#include "assets/AssetManager.h"
#include "base/DictionaryExtension.h"
#include "battle/popups/PartsResultCharacter.h"
#include "battle/popups/QuestHaul.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/input/Button.h"
#include "engine/text/Text.h"
#include "player/UserDataManager.h"

namespace VL {
namespace {

const RegisterComponent<PopupResult> REGISTRATION("PopupResult");

QuestHaul::Rewards RewardsOf(const Json& reply) {
  QuestHaul::Rewards rewards;
  for (const Json& reward : SafeLoad<JsonList>(reply, "rewards")) rewards.emplace_back(reward);
  return rewards;
}

}  // namespace

void PopupResult::Bind(Binder& children) {
  children(_characterWindow, "characterWindow")(_topGrid, "topGrid")(_bottomGrid, "bottomGrid");
  children(_noSubText, "noSubText");
  children(_questHeaders, "questHeader")(_expeditionHeader, "expeditionHeader");
  children(_expeditionImage, "expeditionImage")(_expeditionText, "expeditionText");
  children(_rewardWindow, "rewardWindow")(_haul, "haul");
  children.Get<Button>("closeButton").OnClick(this, [this] {
    // Counts on the mode values following one another as characters, rewards and finish. A click
    // after the finish matches no mode, so the callback runs only once.
    ++_mode;
    SetMode();
  });
}

void PopupResult::InitQuest(const Json& param, Action<> completeCB) { Init(Type::Quest, param, std::move(completeCB)); }

void PopupResult::InitExpedition(int party_id, const Json& param, Action<> completeCB) {
  // Has to be set before Init, which builds the party view at once.
  _partyID = party_id;
  Init(Type::Expedition, param, std::move(completeCB));
}

void PopupResult::Init(Type type, const Json& param, Action<> completeCB) {
  PopupBaseSpread::Init("RESULT");
  _type = type;
  // Kept because the reward view reads it only after the next click.
  _nextParam = param;
  _completeCB = std::move(completeCB);
  _mode = ModeCharaSelect;
  SetMode();
}

void PopupResult::CallOpenPopup(Action<>, float) {
  // The animation waits for the window to be open, and it needs the cards that Init has made.
  PopupBaseSpread::CallOpenPopup({this, [this] {
                                    for (const Ref<PartsResultCharacter>& card : _cards) card->Animation();
                                  }});
}

void PopupResult::SetMode() {
  if (_mode == ModeCharaSelect) {
    CreateCharacterView();
  } else if (_mode == ModeRewardItem) {
    CreateItemView();
  } else if (_mode == ModeRewardFinish) {
    _completeCB();
  }
}

void PopupResult::CreateCharacterView() {
  const bool isQuest = _type == Type::Quest;
  _characterWindow->SetActive(true);
  _rewardWindow->SetActive(false);
  for (const Ref<Node>& header : _questHeaders) header->SetActive(isQuest);
  _expeditionHeader->SetActive(!isQuest);
  // Old cards are only hidden: they stay in their grids, where AddCard takes them up again.
  // Emptying the list keeps them out of the animation.
  for (const Ref<PartsResultCharacter>& card : std::exchange(_cards, {})) card->SetActive(false);

  isQuest ? ShowQuestParty() : ShowExpeditionParty();
  // An empty row under its heading reads as something that failed to load.
  const bool hasSub = std::ranges::any_of(
      _cards, [this](const Ref<PartsResultCharacter>& card) { return card->GetNode().Parent() == _bottomGrid.Get(); });
  _noSubText->SetActive(isQuest && !hasSub);
  // The cards must have read the old level and experience by now. Updating the store any earlier
  // would make each gain come out as 0.
  if (SafeLoad<JsonList>(_nextParam, API::user_character::NAME)) {
    UserDataManager::Inst().UpsertArray<API::user_character>(_nextParam);
  }
}

void PopupResult::ShowQuestParty() {
  // A copy, so that sorting does not reorder the stored progress.
  auto members = UserDataManager::Inst()._user_quest_progress->party_status;
  std::ranges::sort(members, {}, &UserDataManager::PartyStatus::slot_no);
  for (const int category : {PartySlot::MAIN, PartySlot::SUB}) {
    Node& grid = category == PartySlot::MAIN ? *_topGrid : *_bottomGrid;
    // Positions count the members found, not their slots, so main members in slots 1 and 3 take
    // positions 0 and 1 without a gap.
    int position = 0;
    for (const auto& member : members) {
      if (member.category == category) AddCard(grid, position++, member.character_id, member.is_guest);
    }
  }
}

void PopupResult::ShowExpeditionParty() {
  _expeditionImage->SetSprite(AssetManager::LoadSprite(fmt::format("Textures/ui/expedition/frag_icon_{}", _partyID)));
  _expeditionText->SetText(fmt::format("遠征部隊{}", _partyID));
  const auto party = UserDataManager::Inst().GetExpeditionParty(_partyID);
  for (int i = 0; i < std::ssize(party->members); ++i) {
    // The index alone decides the row: if a row held 3, index 4 would go to the bottom grid at
    // position 1.
    Node& grid = i < PartySlot::PER_CATEGORY ? *_topGrid : *_bottomGrid;
    AddCard(grid, i % PartySlot::PER_CATEGORY, party->members[i].character_id, false);
  }
}

void PopupResult::AddCard(Node& grid, int position, int characterID, bool isGuest) {
  // At most one card is created, so positions in a grid have to be added in rising order from 0.
  // Each child of the grid must be such a card.
  if (position >= grid.ChildCount()) PartsResultCharacter::Create(grid);
  PartsResultCharacter& card = *grid.Child(position).GetComponent<PartsResultCharacter>();
  card.SetActive(true);
  card.InitPrev(characterID, isGuest);
  _cards.emplace_back(card);
}

void PopupResult::CreateItemView() {
  _characterWindow->SetActive(false);
  _rewardWindow->SetActive(true);
  // An expedition's rewards come with the reply, while those of a quest are read from the stored
  // progress, which also gives the money shown.
  if (_type == Type::Expedition) {
    _haul->ShowRewards(RewardsOf(_nextParam));
    _haul->ShowMoney({});
    return;
  }
  const QuestHaul::Rewards& rewards = UserDataManager::Inst()._user_quest_progress->reward;
  _haul->ShowRewards(rewards);
  _haul->ShowMoneyWith(rewards);
}

}  // namespace VL
