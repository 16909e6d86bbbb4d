#pragma once

#include "app/PartsBase.h"
#include "master/Enums.h"

namespace VL {

class PartsItemPicture;
class PartsUseCntBase;
class Text;

namespace API {
struct ItemStock;
}

/// A row for using several of one item at once.
class PartsUseItem : public PartsBase {
 public:
  static Ref<PartsUseItem> Create(Node& parent);

  /// `useItemCntAction` gets the item's id and the count after every change.
  void Init(EItemCategory category, const API::ItemStock& userItemData, Action<int, int> useItemCntAction);
  void SetPlusButtonInteractable(bool interactable);
  void SetMinusButtonInteractable(bool interactable);

 private:
  void Bind(Binder& children) override;

  Ref<PartsItemPicture> _picture;
  Ref<Text> _itemName;
  Ref<Text> _itemCnt;
  Ref<PartsUseCntBase> _partsUseCntBase;
};

}  // namespace VL
