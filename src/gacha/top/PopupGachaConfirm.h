#pragma once

#include "app/popup/PopupBaseSpread.h"
#include "net/replies/EventGachaTop.h"

namespace VL {

class EffectButton;
class Image;
class PartsUseItem;
class Text;

/// What a draw costs and what is left after it, or how many tickets to use. Short of stones, it leads to the shop.
class PopupGachaConfirm : public PopupBaseSpread {
 public:
  static constexpr char DescFormatStone[] = "聖錬石を｢{0}個｣消費して\nガチャ({1}回)を購入します。";
  static constexpr char DescFormatTicket[] = "{0}を消費して\nガチャを購入します。";
  static constexpr char WarnFormatStone1[] = "※聖錬石は無償分から消費されます。";
  static constexpr char WarnFormatStone2[] = "  聖錬石が不足しています。";
  static constexpr char WarnFormatStone3[] = " ※有償の聖錬石のみ消費します。";
  static constexpr char WarnFormatStone4[] = "有償の聖錬石が不足しています。";

  static Ref<PopupGachaConfirm> Create() { return Popup::Create<PopupGachaConfirm>(); }
  /// OK gives `callback` the number of tickets chosen, 0 for stones. `onShopClosed` runs when the player comes back
  /// from the shop that a shortage led to.
  void Init(const API::EventGachaTop::Gachas& gacha, Action<int> callback, Action<> onShopClosed = {});
  void UpdateWarn();

 private:
  void Bind(Binder& children) override;
  void InitStones(const API::EventGachaTop::Gachas& gacha);
  void InitTicket(const API::EventGachaTop::Gachas& gacha);
  void OpenShop();

  Ref<Text> _descText;
  Ref<Image> _warnIcon;
  Ref<Text> _warnText;
  Ref<Node> _stoneBase;
  Ref<Text> _prevText;
  Ref<Text> _nextText;
  Ref<Text> _payText;
  Ref<Text> _freeText;
  Ref<Node> _ticketBase;
  Ref<EffectButton> _cancelButton;
  Ref<EffectButton> _okButton;
  Ref<EffectButton> _shopButton;
  Ref<PartsUseItem> _partsUseItem;
  int _selectNum = 0;
  Action<> _onShopClosed;
};

}  // namespace VL
