/*
 * Shows a held medal with its name, description, icon and count, and opens the list of goods it
 * trades for. Init copies the medal and its shop context and fills the display. OpenGoods gathers
 * the stocks of the medal's tab and gives the list two callbacks: one builds the goods' data, the
 * other brings this item's count up to date.
 */
#include "town/trade/PartsTownSelectMedalItem.h"

#include <fmt/format.h>

#include "assets/ResourceContents.h"
#include "base/JP.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "town/TownTopParam.h"
#include "town/list/PopupTownSelectHorizontal.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PartsTownSelectMedalItem> REGISTRATION("PartsTownSelectMedalItem");

}  // namespace

void PartsTownSelectMedalItem::Bind(Binder& children) {
  children(_objButton, "button")(_itemName, "name")(_detailText, "description")(_itemCnt, "count")(_iconImage, "icon");
}

void PartsTownSelectMedalItem::Init(const API::user_item_medal& medal, int tradeShopTopID, TownShopPage shopPage,
                                    EItemCategory itemCategory, ETownDate townDate) {
  _medal = medal;
  _tradeShopTopID = tradeShopTopID;
  _shopPage = shopPage;
  _itemCategory = itemCategory;
  _townDate = townDate;
  // Without a master record the two texts stay as they are, while the count and icon are still
  // set.
  if (const StructItem* item = DBManager::Inst().GetItem_ID(medal.medal_id)) {
    _itemName->SetText(item->name);
    _detailText->SetText(item->description);
  }
  ShowCount();
  _iconImage->LoadSprite(ResourceContents::GetContentData(itemCategory, medal.medal_id).spritePath);
  _objButton->SetOnClick(this, &PartsTownSelectMedalItem::OpenGoods);
}

void PartsTownSelectMedalItem::ShowCount() { _itemCnt->SetText(fmt::format("×{}", _medal.amount)); }

void PartsTownSelectMedalItem::OpenGoods() {
  const StructTownTradeShopTop* tab = DBManager::Inst().GetTownTradeShopTop_medalID(_medal.medal_id);
  if (!tab) return;
  TownTopParam& town = TownTopParam::Inst();
  TownTopParam::Stocks goods;
  // Keeps the trade stocks that belong to this medal's tab; a key without stock data is skipped.
  for (const std::string& key : town.ShopItemIDDic[ETownDate::TRADE]) {
    const auto* stock = town.ShopItemDataDic.Find(key);
    if (stock && (*stock)->town_trade_shop_top_id == tab->id) goods.push_back(*stock);
  }
  // Copied, like the goods, so that the first callback does not read this item's fields.
  const ETownDate townDate = _townDate;
  const Ref<PopupTownSelectHorizontal> list = PopupTownSelectHorizontal::Create();
  list->Init(JP::TownTop_Trade, _medal.medal_id, tab->id, _shopPage, _itemCategory, _townDate,
             [townDate, goods] {
               TownTopParam::ItemDataDic dic;
               TownTopParam::SetEquipmentDataDic(townDate, EItemCategory::MEDAL, EItemCategory::INVALID, goods, dic);
               return dic;
             },
             {this, [this] {
                // _medal is a copy from Init, so the amount has to be fetched again from the
                // player's medals before it is shown.
                const auto& medals = TownTopParam::Inst().UserItemMedal;
                const auto held = std::ranges::find(medals, _medal.medal_id, &API::user_item_medal::medal_id);
                if (held != medals.end()) _medal = *held;
                ShowCount();
              }});
  list->CallOpenPopup();
}

}  // namespace VL
