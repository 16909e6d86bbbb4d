#pragma once

#include <string_view>
#include <vector>

#include "app/PartsBase.h"
#include "town/TonwItemData.h"
#include "town/TownTopUtils.h"

namespace VL {

class EffectButton;
class Image;
class PartsItemPicture;
class Text;

/// A card of the sideways lists in which several goods are checked at once. A tap on the card frames it, whether it is
/// checked or not, and tells `selectAction`.
class PartsSelectHorizontalCheckIcon : public PartsBase {
 public:
  /// The check is kept in the line's `SELECT_AMOUNT`. Checking something rare shows a warning.
  void Init_TownIcon(TownShopPage shopPage, EItemCategory itemCategory, const TownItemPtr& townItemData,
                     Action<bool> selectAction, Action<const TownItemPtr&> selectNumberAction);
  /// `selectNumberAction` gets 1 or 0.
  void Init_GuildShopIcon(const shop_stocks& shopStock, Action<bool> selectAction, Action<int> selectNumberAction);

  void SetSelectImage(bool isActive);
  /// A checked card can always be unchecked.
  void SetCheckButtonInteractable(bool isInteractable);

  int _itemPrice = 0;
  bool _isSelect = false;
  EItemCategory _itemCategory = EItemCategory::INVALID;

 private:
  void Bind(Binder& children) override;
  void ShowGoods(std::string_view name, std::string_view iconPath, int rarity, Action<bool> selectAction);
  void SetPrice(int price, EItemCategory currency, bool isShown);
  void SetChecked(bool isChecked);
  void ShowWarning(std::string_view warning);

  Ref<EffectButton> _objButton;
  Ref<PartsItemPicture> _picture;
  Ref<Text> _itemName;
  std::vector<Ref<Image>> _runeIcon;
  Ref<Node> _warningBase;
  Ref<Text> _warningText;
  Ref<EffectButton> _checkBox;
  Ref<Node> _priceBase;
  Ref<Image> _userItemIcon;
  Ref<Text> _priceText;
  Ref<Node> _selectImage;
};

}  // namespace VL
