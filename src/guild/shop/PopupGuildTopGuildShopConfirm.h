#pragma once

#include <cstdint>
#include <vector>

#include "app/popup/PopupBaseSpread.h"
#include "net/replies/shop_stocks.h"

namespace VL {

class EffectButton;
class Text;

/// Asks before the guild's coins are spent: what is bought, with the counts held before and after, and the coins.
class PopupGuildTopGuildShopConfirm : public PopupBaseSpread {
 public:
  static Ref<PopupGuildTopGuildShopConfirm> Create() { return Popup::Create<PopupGuildTopGuildShopConfirm>(); }

  /// `UpdateList` refreshes the shop once the purchase has gone through.
  void Init(std::int64_t oldCurrencyValue, std::int64_t nextCurrencyValue,
            const std::vector<shop_stocks>& selectDataList, Action<> UpdateList);

 private:
  void Bind(Binder& children) override;
  void Buy();

  std::vector<int> _stockIds;
  Action<> _updateList;
  Ref<Node> _itemContent;
  Ref<Text> _confirmText;
  Ref<Text> _rarityWarningText;
  Ref<Node> _rarityWarningBase;
  Ref<Text> _currencyTitle;
  Ref<Text> _oldCurrencyValueText;
  Ref<Text> _newCurrencyValueText;
  Ref<EffectButton> _okButton;
  Ref<EffectButton> _closeButton;
};

}  // namespace VL
