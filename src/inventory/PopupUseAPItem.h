#pragma once

#include <cstdint>
#include <vector>

#include "app/popup/PopupBaseSpread.h"
#include "player/records/ItemRecords.h"

namespace VL {

class PartsUseItemSingle;
class Text;

/// Refills AP with one item or with stones.
class PopupUseAPItem : public PopupBaseSpread {
 public:
  static constexpr int USE_ITEM_CNT = 1;
  static constexpr int USE_STONE_CNT = 50;

  static Ref<PopupUseAPItem> Create() { return Popup::Create<PopupUseAPItem>(); }
  /// Fetches the player's items, and then opens the popup with them. `nowAP` is what the header shows.
  static void Open(int nowAP);

  void Init(int nowAP, const API::Records<API::user_item>& itemDataList);

 private:
  /// A way to recover. Stones are item 0.
  struct Offer {
    int itemID = 0;
    std::int64_t held = 0;
    int cost = 0;
    int gain = 0;
  };

  void Bind(Binder& children) override;
  void AddRow(const Offer& offer);
  void Choose(const PartsUseItemSingle& row, const Offer& offer);
  void ShowAPAfter(int gain);
  void Recover();
  void OnRecovered();

  Ref<Node> _noDataText;
  Ref<Node> _itemContent;
  Ref<EffectButton> _okButton;
  Ref<Text> _oldAmountText;
  Ref<Text> _newAmountText;
  Ref<Text> _oldAPText;
  Ref<Text> _newAPText;
  std::vector<Ref<PartsUseItemSingle>> _itemButtons;
  int _nowAP = 0;
  int _maxAP = 0;
  int _selectItemID = 0;
};

}  // namespace VL
