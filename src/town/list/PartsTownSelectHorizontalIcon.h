/*
 * Declares the card that the town's lists fill and reuse. The list calls `Init` before anything
 * else, reads price and category back from the card to decide on its plus button, and switches
 * highlight and buttons from outside. Showing and hiding the card starts and stops its countdown.
 */
#pragma once

#include <optional>
#include <vector>

#include "app/PartsBase.h"
#include "base/DateTime.h"
#include "engine/core/Callback.h"
#include "engine/core/Task.h"
#include "town/TonwItemData.h"

namespace VL {

class EffectButton;
class Image;
class Node;
class PartsUseCntBase;
class Text;

/// A card of the town's buy and sell lists: the goods, their price and limits, what the player holds, and a count.
class PartsTownSelectHorizontalIcon : public PartsBase {
 public:
  void Init(EItemCategory useItemCategory, int useItemID, EItemCategory itemCategory, const TownItemPtr& townItemData,
            int selectNum, Action<bool> selectAction, Action<const TownItemPtr&> selectNumberAction);

  bool IsItemSelect() const;
  void SetSelectImage(bool isActive);
  void SetPlusButtonInteractable(bool interactable);
  void SetMinusButtonInteractable(bool interactable);
  void SetPossessionActive(bool isCenterText);
  void UpdateTimer();

  // Price of one purchase, kept so that the list can test whether one more is affordable.
  int _itemPrice = 0;
  // The category that the list passed in, which need not be the stock's own `resource_type`.
  EItemCategory _itemCategory = EItemCategory::INVALID;

 private:
  void Bind(Binder& children) override;
  void OnEnable() override { UpdateTimer(); }
  void OnDisable() override { _countTimer.Stop(); }
  void Init_Inner(EItemCategory itemCategory, const TownItemPtr& row, int selectNum, Action<bool> selectAction,
                  Action<const TownItemPtr&> selectNumberAction);
  Task CountTimer();

  Ref<EffectButton> _objButton;
  Ref<Image> _itemFrame;
  Ref<Node> _newIcon;
  Ref<Text> _limitTimeText;
  Ref<Image> _itemIcon;
  Ref<Node> _rareIcon;
  Ref<Node> _saleIcon;
  Ref<Text> _saleTimeText;
  std::vector<Ref<Image>> _runeIcon;
  Ref<Text> _itemName;
  Ref<Image> _userItemIcon;
  Ref<Text> _priceText;
  Ref<Node> _useCntParent;
  Ref<Image> _possessionIcon;
  Ref<Text> _possessionCenterText;
  Ref<Text> _possessionNumText;
  Ref<Text> _restAmountText;
  Ref<Node> selectImage;
  // Null until the first `Init`; the methods that reach into the counter depend on it.
  Ref<PartsUseCntBase> _partsUseCntBase;
  TaskHandle _countTimer;
  // Empty when the stock has no end; no countdown runs then.
  std::optional<DateTime> _endAt;
};

}  // namespace VL
