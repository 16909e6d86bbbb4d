#pragma once

#include <cstdint>
#include <vector>

#include "app/popup/PopupBaseFullScreen.h"
#include "net/replies/shop_stocks.h"

namespace VL {

class EffectButton;
class PartsSelectHorizontalCheckIcon;
class PartsTownNextCharacterData;
class PartsTownNextEquipmentData;
class PartsTownNextItemData;
class Text;

/// The guild shop, where members spend the guild's coins. Up to ten entries are ticked within the coins held; the last
/// entry tapped is described above the list.
class PopupGuildTopGuildShop : public PopupBaseFullScreen {
 public:
  static constexpr int MAX_SELECT = 10;

  static Ref<PopupGuildTopGuildShop> Create() { return Popup::Create<PopupGuildTopGuildShop>(false); }

  void Init(int guildPoint, std::vector<shop_stocks> itemDataDic);

  /// Whether an entry's box may be ticked or unticked, given the entries ticked so far.
  static bool CanTick(bool isTicked, int price, std::int64_t total, std::int64_t coins, int count);

 private:
  void Bind(Binder& children) override;
  void UpdateInitView();
  void SetCoinText();
  int SetSelectCnt();
  void SetSelectItemCheckButton(int count);
  void OnTicked(const shop_stocks& stock, int amount);
  void OnHighlighted(size_t index, bool isHighlighted);
  void HideCards(float duration);
  void OpenConfirm();
  void UpdateList();
  std::int64_t SelectedTotal() const;
  bool CanBuy() const;

  std::vector<shop_stocks> _itemDataList;
  std::vector<shop_stocks> _selectItemDataList;
  std::vector<Ref<PartsSelectHorizontalCheckIcon>> _selectCheckIconList;
  std::int64_t _nowCurrencyValue = 0;
  std::int64_t _nextCurrencyValue = 0;

  Ref<EffectButton> _helpButton;
  Ref<EffectButton> _backButton;
  Ref<EffectButton> _decideButton;
  Ref<Text> _selectCnt;
  Ref<Text> _selectPriceText;
  Ref<Node> _scrollContent;
  Ref<Node> _nextItemContent;
  Ref<Node> _noDataText;
  Ref<PartsTownNextItemData> _nextEquipmentItemData;
  Ref<PartsTownNextEquipmentData> _nextEquipmentData;
  Ref<PartsTownNextCharacterData> _nextCharacterItemData;
};

}  // namespace VL
