#pragma once

#include <vector>

#include "inventory/detail/PopupDetailBase.h"

namespace VL {

class Image;
class Text;
struct ItemData;

/// The name, picture and description of anything but equipment.
class PopupDetailItem : public PopupDetailBase {
 public:
  static Ref<PopupDetailItem> Create() { return Popup::Create<PopupDetailItem>(); }

  void Init(const std::vector<ItemData>& paramData, int index);

 private:
  void Bind(Binder& children) override;

  Ref<Text> _itemName;
  Ref<Image> _itemImage;
  Ref<Text> _itemDescription;
};

}  // namespace VL
