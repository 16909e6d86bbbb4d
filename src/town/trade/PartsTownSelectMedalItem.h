#pragma once

#include "app/PartsBase.h"
#include "player/records/ItemRecords.h"
#include "town/TownTopUtils.h"

namespace VL {

class EffectButton;
class Image;
class Text;

/// A medal that the player holds, which opens the goods it can be traded for.
class PartsTownSelectMedalItem : public PartsBase {
 public:
  void Init(const API::user_item_medal& medal, int tradeShopTopID, TownShopPage shopPage, EItemCategory itemCategory,
            ETownDate townDate);

 private:
  void Bind(Binder& children) override;
  void OpenGoods();
  void ShowCount();

  Ref<EffectButton> _objButton;
  Ref<Text> _itemName;
  Ref<Text> _detailText;
  Ref<Text> _itemCnt;
  Ref<Image> _iconImage;
  API::user_item_medal _medal;
  int _tradeShopTopID = 0;
  TownShopPage _shopPage = TownShopPage::TRADE;
  EItemCategory _itemCategory = EItemCategory::MEDAL;
  ETownDate _townDate = ETownDate::TRADE;
};

}  // namespace VL
