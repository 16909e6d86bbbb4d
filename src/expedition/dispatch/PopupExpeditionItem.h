#pragma once

#include <map>

#include "app/popup/PopupBaseSpread.h"
#include "player/records/ItemRecords.h"

namespace VL {

class EffectButton;
class PartsUseItemSingle;

/// The choice of one supply item for a party on its way.
class PopupExpeditionItem : public PopupBaseSpread {
 public:
  static Ref<PopupExpeditionItem> Create() { return Popup::Create<PopupExpeditionItem>(); }

  /// `callback` receives the chosen item's id.
  void Init(const API::Records<API::user_item>& itemDataList, Action<int> callback);
  void UpdateButton();

 private:
  void Bind(Binder& children) override;

  Ref<Node> _itemContent;
  Ref<EffectButton> _okButton;
  Ref<EffectButton> _cancelButton;
  Ref<Node> _noDataText;
  std::shared_ptr<API::user_item> _selectItem;
  std::map<int, Ref<PartsUseItemSingle>> _itemButtons;
};

}  // namespace VL
