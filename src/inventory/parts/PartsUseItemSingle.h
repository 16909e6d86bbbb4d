/*
 * Declares a row that shows one item and reports a tap on it, leaving it to the owner to mark the
 * picked row.
 */
#pragma once

#include <memory>

#include "app/PartsBase.h"
#include "master/Enums.h"

namespace VL {

class EffectButton;
class Image;
class PartsItemPicture;
class Text;

namespace API {
struct user_item;
}

/// A row for picking one item out of several.
class PartsUseItemSingle : public PartsBase {
 public:
  using Item = std::shared_ptr<API::user_item>;

  static Ref<PartsUseItemSingle> Create(Node& parent);

  // `selectAction` gets the same shared item back.
  void Init(EItemCategory category, const Item& userItemData, Action<const Item&> selectAction);
  void Init(EItemCategory category, int itemID, int amount, Action<> selectAction);
  // Changes this row alone; the owner resets the one picked before.
  void SetStatus(bool isSelect);

  Ref<EffectButton> _selfButton;

 private:
  void Bind(Binder& children) override;

  Ref<PartsItemPicture> _picture;
  Ref<Text> _itemName;
  Ref<Image> _propertyImage;
  Ref<Text> _itemAmount;
};

}  // namespace VL
