/*
 * Lets the player pick one piece, write a comment and give it to the box. Init resets the
 * selection, makes the cards and shows them newest first; taps go to OnCardTapped, which keeps at
 * most one card marked and enables the OK button to match. Give sends the chosen chapter id with
 * the comment and passes the new entry to the caller's callback, which is left to close the popup.
 * Sorting changes only the cards' places on screen, not `guildTopSelectMemoryStoneList`.
 */
#include "guild/stone/PopupGuildTopSendMemoryStone.h"

#include <algorithm>

#include "base/DictionaryExtension.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "guild/stone/PartsGuildTopSelectMemoryStone.h"
#include "net/APIManager.h"
#include "ui/ColorUtils.h"
#include "ui/EffectButton.h"
#include "ui/input/PartsInput.h"

namespace VL {
namespace {

const RegisterComponent<PopupGuildTopSendMemoryStone> REGISTRATION("PopupGuildTopSendMemoryStone");

constexpr int MAX_COMMENT_LENGTH = 30;
constexpr char DEFAULT_COMMENT[] = "【デフォルト】ご自由にどうぞ";
constexpr char SORT_SELECTED[] = "Textures/common/button/square_btn_3";
constexpr char SORT_UNSELECTED[] = "Textures/common/button/square_btn_1";

using Cards = std::vector<Ref<PartsGuildTopSelectMemoryStone>>;

}  // namespace

void PopupGuildTopSendMemoryStone::Bind(Binder& children) {
  children(_okButton, "okButton")(_cancelButton, "cancelButton")(_editButton, "editButton");
  children(_memoryStoneContent, "stoneList/content")(_noItemBase, "noItemBase")(_itemIconBase, "itemIconBase");
  children(_itemImage, "itemIconBase/itemImage")(_messageText, "message/messageText")(_giveNoneText, "giveNoneText");
  for (auto [button, id] :
       {std::pair{&_sortArrivalButton, "sortArrivalButton"}, {&_sortRarityButton, "sortRarityButton"}}) {
    // Button and image sit on the same node, so both are bound with one id.
    children(button->_sortButton, id)(button->_sortButtonImage, id)(button->_sortButtonText,
                                                                    std::string(id) + "/label");
  }
  // The layout may lack the input; Init then creates it beside the message.
  children.Optional(_partsInput, "message/partsInput");
}

void PopupGuildTopSendMemoryStone::Init(const std::vector<API::user_memory_stone>& userMemoryStones,
                                        Action<ListData> okButtonAction, Action<> cancelButtonAction) {
  PopupBaseSpread::Init("PIECE", WINDOW_TYPE::LARGE);
  _okButtonAction = std::move(okButtonAction);
  _cancelButtonAction = std::move(cancelButtonAction);
  _noItemBase->SetActive(true);
  _itemIconBase->SetActive(false);
  _selectChapterID = 0;
  // With no card chosen yet, Give must not be reachable: the chapter id is 0.
  _okButton->SetInteractable(false);
  _giveNoneText->SetActive(true);

  if (!_partsInput) _partsInput = PartsInput::Create(*_messageText->GetNode().Parent());
  _partsInput->SetActive(true);
  _partsInput->Init(PartsInput::ContentType::Autocorrected, MAX_COMMENT_LENGTH, false,
                    {this, [this](const std::string& text) { _messageText->SetText(text); }});
  _editButton->SetOnClick(this, [this] { _partsInput->Open(_messageText->GetText()); });
  _messageText->SetText(DEFAULT_COMMENT);

  // A sorted copy, since the caller's list is const. Cards made in this order also settle ties:
  // SortByRarity is stable, so equal rarities stay newest first.
  std::vector<API::user_memory_stone> newestFirst = userMemoryStones;
  std::ranges::stable_sort(newestFirst, std::greater<>(), &API::user_memory_stone::updated_at);
  MakeCards(newestFirst);
  SortByArrival();
  _sortArrivalButton._sortButton->SetOnClick(this, &PopupGuildTopSendMemoryStone::SortByArrival);
  _sortRarityButton._sortButton->SetOnClick(this, &PopupGuildTopSendMemoryStone::SortByRarity);
  _okButton->SetOnClick(this, &PopupGuildTopSendMemoryStone::Give);
  _cancelButton->SetOnClick(this, [this] { _cancelButtonAction(); });
}

void PopupGuildTopSendMemoryStone::MakeCards(const std::vector<API::user_memory_stone>& stones) {
  size_t next = 0;
  for (const API::user_memory_stone& stone : stones) {
    // One card for each piece: counts of 2, 0 and 1 make three cards, and a list without any
    // leaves `_giveNoneText` showing.
    for (int piece = 0; piece < stone.amount_fragment_give; ++piece) {
      if (next == guildTopSelectMemoryStoneList.size()) {
        guildTopSelectMemoryStoneList.push_back(
            Instantiate<PartsGuildTopSelectMemoryStone>("PartsGuildTopSelectMemoryStone", *_memoryStoneContent));
        guildTopSelectMemoryStoneList.back()->GetNode().SetName("card" + std::to_string(next + 1));
      }
      // A copy of the reference, since the tap handler outlives this loop and a later `push_back`
      // may move the vector's elements.
      const Ref<PartsGuildTopSelectMemoryStone> card = guildTopSelectMemoryStoneList[next++];
      _giveNoneText->SetActive(false);
      card->SetActive(true);
      card->Init(stone, {this, [this, card] { OnCardTapped(card); }});
    }
  }
}

// A sort button that is chosen already changes nothing; the cards keep their order among equals.
void PopupGuildTopSendMemoryStone::ApplyOrder(ButtonData& button, const Cards& cards) {
  if (button.isSelected) return;
  // Both buttons are reset before the chosen one is lit, so exactly one ends up selected.
  for (ButtonData* each : {&_sortArrivalButton, &_sortRarityButton}) {
    each->isSelected = false;
    each->_sortButtonImage->LoadSprite(SORT_UNSELECTED);
    each->_sortButton->InitTextColor(ColorUtils::TextDarkBrownColor);
  }
  button.isSelected = true;
  button._sortButtonImage->LoadSprite(SORT_SELECTED);
  button._sortButton->InitTextColor(Color::WHITE);
  // Sending each card to the end in turn yields the order of `cards`: A B C sent as C, A, B ends
  // as C A B.
  for (const Ref<PartsGuildTopSelectMemoryStone>& card : cards) card->GetNode().SetAsLastSibling();
}

void PopupGuildTopSendMemoryStone::SortByArrival() {
  Cards cards = guildTopSelectMemoryStoneList;
  std::ranges::stable_sort(cards, [](const auto& a, const auto& b) {
    return a->_userMemoryStone.updated_at > b->_userMemoryStone.updated_at;
  });
  ApplyOrder(_sortArrivalButton, cards);
}

void PopupGuildTopSendMemoryStone::SortByRarity() {
  Cards cards = guildTopSelectMemoryStoneList;
  std::ranges::stable_sort(cards, [](const auto& a, const auto& b) { return a->_rarity > b->_rarity; });
  ApplyOrder(_sortRarityButton, cards);
}

void PopupGuildTopSendMemoryStone::OnCardTapped(const Ref<PartsGuildTopSelectMemoryStone>& card) {
  // Read before the loop clears the marks; afterwards a second tap on the chosen card could not
  // unselect it.
  const bool isSelected = !card->IsSelect();
  for (const Ref<PartsGuildTopSelectMemoryStone>& each : guildTopSelectMemoryStoneList) each->SetSelectActive(false);
  card->SetSelectActive(isSelected);
  _selectChapterID = card->_userMemoryStone.quest_chapter_id;
  _noItemBase->SetActive(!isSelected);
  _itemIconBase->SetActive(isSelected);
  if (isSelected) _itemImage->LoadSprite(card->iconPath);
  _okButton->SetInteractable(isSelected);
}

void PopupGuildTopSendMemoryStone::Give() {
  APIManager::Inst()
      .SendGuildMemoryStoneBoxGiveApi(_selectChapterID, _messageText->GetText())
      .Then(this, [this](const Json& reply) {
        // Without a `list` entry in the reply nothing is handed on and the popup stays open.
        const auto entry = SafeLoad<JsonMap>(reply, "list");
        if (entry) _okButtonAction(ListData(*entry));
      });
}

}  // namespace VL
