#pragma once

#include <memory>

#include "app/screen/BModel.h"
#include "inventory/ItemData.h"

namespace VL {

/// Fetches the player's items, and makes the entries of every list from them and from the store's equipment.
class ItemTopModel : public BModel {
 public:
  /// From the reply of "/item/index". What the master data lacks is logged and left out.
  static ItemDataDic BuildEntries(const Json& reply);

  void SetData(bool first, const ScreenContext& param) override;
  void Dispose() override {}

  /// The list screen shares it, and sorts it in place.
  const std::shared_ptr<ItemDataDic> _AllItemDataDic = std::make_shared<ItemDataDic>();

 private:
  void Fetch();
};

}  // namespace VL
