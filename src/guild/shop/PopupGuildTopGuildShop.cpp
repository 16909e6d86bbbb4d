/*
 * Shows the guild shop's stock as icons to tick and weighs the ticked entries against the guild's
 * coins. A tick goes through OnTicked into _selectItemDataList, from which the coin text, the
 * count, the buy button and the state of the icons' check buttons are worked out anew. OpenConfirm
 * passes the selection and the coins before and after to a confirm window, whose callback,
 * UpdateList, removes the chosen entries, adopts the remaining coins and starts again with nothing
 * selected.
 */
#include "guild/shop/PopupGuildTopGuildShop.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/JP.h"
#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "guild/shop/PopupGuildTopGuildShopConfirm.h"
#include "guild/top/GuildTopView.h"
#include "inventory/parts/PartsSelectHorizontalCheckIcon.h"
#include "town/panels/PartsTownNextCharacterData.h"
#include "town/panels/PartsTownNextEquipmentData.h"
#include "town/panels/PartsTownNextItemData.h"
#include "ui/EffectButton.h"
#include "ui/PopupHelpWindow.h"

namespace VL {
namespace {

const RegisterComponent<PopupGuildTopGuildShop> REGISTRATION("PopupGuildTopGuildShop");

constexpr float CARD_FADE = 0.2f;
// Joined with LEFT_TEXT before formatting, so both share one set of arguments: {0} is the coins
// held and {1} the coins left. With 500 held and 120 selected they read 500 and 380.
constexpr char BASE_TEXT[] = "所持ギルドコイン {0} ▶  ";
constexpr char LEFT_TEXT[] = "<color=#ff8547>{1}</color>";

}  // namespace

void PopupGuildTopGuildShop::Bind(Binder& children) {
  children(_helpButton, "helpButton")(_backButton, "backButton")(_decideButton, "decideButton");
  children(_selectCnt, "selectCnt")(_selectPriceText, "selectPriceText")(_scrollContent, "scrollContent");
  children(_nextItemContent, "nextItemContent")(_noDataText, "noDataText");
}

// A ticked entry can always be unticked, even at the limit or with no coins to spare. Others need
// a free place and enough coins: with 100 coins and 70 selected, a price of 30 passes and 31 does
// not.
bool PopupGuildTopGuildShop::CanTick(bool isTicked, int price, std::int64_t total, std::int64_t coins, int count) {
  if (isTicked) return true;
  return count < MAX_SELECT && price + total <= coins;
}

void PopupGuildTopGuildShop::Init(int guildPoint, std::vector<shop_stocks> itemDataDic) {
  PopupBaseFullScreen::Init("購入", WINDOW_TYPE::Normal);
  _helpButton->SetOnClick(
      this, [] { PopupHelpWindow::Open(PopupHelpWindow::TUTORIAL_PAGE::GUILD_SHOP, "ギルドショップについて", true); });
  _selectCheckIconList.clear();
  _nowCurrencyValue = guildPoint;
  _itemDataList = std::move(itemDataDic);
  _decideButton->SetLabel("購入");
  _backButton->SetOnClick(this, [this] { CloseAndDestroy(); });
  _nextEquipmentItemData = Instantiate<PartsTownNextItemData>("PartsTownNextItemData", *_nextItemContent);
  _nextEquipmentData = Instantiate<PartsTownNextEquipmentData>("PartsTownNextEquipmentData", *_nextItemContent);
  _nextCharacterItemData = Instantiate<PartsTownNextCharacterData>("PartsTownNextCharacterData", *_nextItemContent);
  // The three cards must exist by now, as HideCards uses them all. A duration of 0 hides them
  // without a fade when the shop opens.
  HideCards(0);
  _decideButton->SetOnClick(this, &PopupGuildTopGuildShop::OpenConfirm);
  UpdateInitView();
}

// Members without the buying right can still look and tick, but the buy button stays off for them.
bool PopupGuildTopGuildShop::CanBuy() const {
  return !_selectItemDataList.empty() && GuildTopView::HasAuthority(EGuildPostCategory::GUILD_SHOP_BUY);
}

// Resets the selection and lays out the stock, both on opening and after a purchase. Icons are
// reused, not destroyed: all are hidden, then one is shown per entry, so going from 10 entries to
// 7 leaves three hidden.
void PopupGuildTopGuildShop::UpdateInitView() {
  _selectItemDataList.clear();
  _decideButton->SetInteractable(false);
  for (shop_stocks& stock : _itemDataList) stock.amount = 0;
  SetCoinText();
  const int count = SetSelectCnt();
  for (const Ref<PartsSelectHorizontalCheckIcon>& icon : _selectCheckIconList) icon->SetActive(false);
  for (size_t i = 0; i < _itemDataList.size(); ++i) {
    // The list of icons grows only when the stock outruns it, and the new icon lands exactly at
    // position i.
    if (i == _selectCheckIconList.size()) {
      _selectCheckIconList.push_back(
          Instantiate<PartsSelectHorizontalCheckIcon>("PartsSelectHorizontalCheckIcon", *_scrollContent));
      _selectCheckIconList.back()->GetNode().SetName(fmt::format("stock{}", i + 1));
    }
    const shop_stocks& stock = _itemDataList[i];
    const Ref<PartsSelectHorizontalCheckIcon>& icon = _selectCheckIconList[i];
    // Highlighting goes by position in _itemDataList, ticking by a copy of the entry. UpdateList
    // shifts the positions, so the icons have to be set up again after it.
    icon->Init_GuildShopIcon(stock, {this, [this, i](bool isHighlighted) { OnHighlighted(i, isHighlighted); }},
                             {this, [this, stock](int amount) { OnTicked(stock, amount); }});
    icon->SetActive(true);
  }
  _noDataText->SetActive(_itemDataList.empty());
  // Has to follow the loop, because it reads the selection state and price that each icon has just
  // been given.
  SetSelectItemCheckButton(count);
}

std::int64_t PopupGuildTopGuildShop::SelectedTotal() const {
  std::int64_t total = 0;
  // Widened before multiplying: 50000 times 50000 is 2500000000, more than a 32-bit int can hold.
  for (const shop_stocks& stock : _selectItemDataList) total += static_cast<std::int64_t>(stock.price) * stock.amount;
  return total;
}

// Also sets _nextCurrencyValue, which OpenConfirm passes on and UpdateList adopts as the new
// balance, so it must run after each change to the selection.
void PopupGuildTopGuildShop::SetCoinText() {
  const std::int64_t left = _nowCurrencyValue - SelectedTotal();
  _selectPriceText->SetText(fmt::format(fmt::runtime(std::string(BASE_TEXT) + LEFT_TEXT), _nowCurrencyValue, left));
  _nextCurrencyValue = left;
}

int PopupGuildTopGuildShop::SetSelectCnt() {
  const int count = static_cast<int>(_selectItemDataList.size());
  _selectCnt->SetText(fmt::format("{} {}/{}", JP::SelectNumText, count, MAX_SELECT));
  return count;
}

// Goes through all icons after each tick, because one choice changes what the remaining coins and
// places allow for the rest.
void PopupGuildTopGuildShop::SetSelectItemCheckButton(int count) {
  const std::int64_t total = SelectedTotal();
  for (const Ref<PartsSelectHorizontalCheckIcon>& icon : _selectCheckIconList) {
    icon->SetCheckButtonInteractable(CanTick(icon->_isSelect, icon->_itemPrice, total, _nowCurrencyValue, count));
  }
}

void PopupGuildTopGuildShop::OnTicked(const shop_stocks& stock, int amount) {
  shop_stocks copy = stock;
  copy.amount = amount;
  // The selection holds at most one entry per id. Amount 0 removes it and another amount replaces
  // it, so going from 1 to 3 of an entry counts 3, not 4.
  const auto same = std::ranges::find(_selectItemDataList, copy.id, &shop_stocks::id);
  if (amount == 0) {
    if (same != _selectItemDataList.end()) _selectItemDataList.erase(same);
  } else if (same != _selectItemDataList.end()) {
    *same = copy;
  } else {
    _selectItemDataList.push_back(copy);
  }
  SetCoinText();
  _decideButton->SetInteractable(CanBuy());
  SetSelectItemCheckButton(SetSelectCnt());
}

void PopupGuildTopGuildShop::OnHighlighted(size_t index, bool isHighlighted) {
  for (size_t i = 0; i < _selectCheckIconList.size(); ++i) {
    // Clears the other icons, so that only one entry is highlighted at a time.
    if (i != index) _selectCheckIconList[i]->SetSelectImage(false);
  }
  if (!isHighlighted) {
    HideCards(CARD_FADE);
    return;
  }
  // Whatever it sells, the shop describes it on the item card.
  _nextCharacterItemData->SetFadeActive(false, CARD_FADE);
  _nextEquipmentData->SetFadeActive(false, CARD_FADE);
  const shop_stocks& stock = _itemDataList[index];
  _nextEquipmentItemData->Init(static_cast<EItemCategory>(stock.resource_type), stock.resource_id, true);
}

void PopupGuildTopGuildShop::HideCards(float duration) {
  _nextEquipmentItemData->SetFadeActive(false, duration);
  _nextEquipmentData->SetFadeActive(false, duration);
  _nextCharacterItemData->SetFadeActive(false, duration);
}

// The selection must stay untouched until the callback runs, since UpdateList reads it to tell
// which entries were bought.
void PopupGuildTopGuildShop::OpenConfirm() {
  const Ref<PopupGuildTopGuildShopConfirm> confirm = PopupGuildTopGuildShopConfirm::Create();
  confirm->Init(_nowCurrencyValue, _nextCurrencyValue, _selectItemDataList,
                {this, &PopupGuildTopGuildShop::UpdateList});
  confirm->CallOpenPopup();
}

void PopupGuildTopGuildShop::UpdateList() {
  std::vector<shop_stocks> kept;
  for (const shop_stocks& stock : _itemDataList) {
    // A chosen entry leaves the shop whatever amount was bought: with entries 1, 2 and 3 and 2
    // chosen, 1 and 3 remain in their order.
    if (std::ranges::find(_selectItemDataList, stock.id, &shop_stocks::id) == _selectItemDataList.end()) {
      kept.push_back(stock);
    }
  }
  _itemDataList = std::move(kept);
  // Must come before UpdateInitView, which works out _nextCurrencyValue afresh from this value.
  // After spending 120 of 500 both become 380; the other way round, the balance would return to
  // 500.
  _nowCurrencyValue = _nextCurrencyValue;
  // The icons come back unhighlighted, so no card may go on describing an entry, least of all one just bought.
  HideCards(CARD_FADE);
  // Comes last because it clears the selection that the loop above compares against.
  UpdateInitView();
}

}  // namespace VL
