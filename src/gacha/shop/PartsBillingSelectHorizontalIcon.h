#pragma once

#include <optional>
#include <string>

#include "app/PartsBase.h"
#include "base/DateTime.h"
#include "net/replies/EventBillingTop.h"

namespace VL {

class EffectButton;
class Image;
class Text;

/// One product of the stone shop. Its template's root starts hidden, so that showing it starts its countdown.
class PartsBillingSelectHorizontalIcon : public PartsBase {
 public:
  /// "残り3日": the largest unit of which a whole one is left.

  /// `reminingPrice` is what the player may still spend this month; `selectAction` gets the product's id.
  void Init(const API::EventBillingTop::BillingItem& billingItem, int reminingPrice, Action<int> selectAction);
  void SetDecideButton(bool isActive);
  /// Purchases left, or INT_MAX for a product without a limit.
  int ItemAmount() const { return _itemAmount; }
  void UpdateTimer();

 private:
  void Bind(Binder& children) override;
  void OnEnable() override { UpdateTimer(); }
  void OnDisable() override { _countdown.Stop(); }
  Task CountTimer();

  Ref<Image> _itemFrame;
  Ref<Image> _itemIcon;
  Ref<Text> _itemName;
  Ref<Text> _priceText;
  Ref<Text> _restAmountText;
  Ref<Text> _saleTimeText;
  Ref<Text> _limitTimeText;
  Ref<Node> _newIcon;
  Ref<Node> _rareIcon;
  Ref<Node> _saleIcon;
  Ref<Node> _disableObj;
  Ref<EffectButton> _decideButton;

  int _itemAmount = 0;
  std::optional<DateTime> _endAt;
  TaskHandle _countdown;
};

}  // namespace VL
