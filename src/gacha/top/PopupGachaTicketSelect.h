#pragma once

#include <map>
#include <memory>
#include <vector>

#include "app/popup/PopupBaseSpread.h"
#include "net/replies/EventGachaTop.h"
#include "player/records/ItemRecords.h"

namespace VL {

class EffectButton;
class PartsUseItemSingle;

/// Which ticket to draw with, when a tab takes several.
class PopupGachaTicketSelect : public PopupBaseSpread {
 public:
  using Item = std::shared_ptr<API::user_item>;

  static Ref<PopupGachaTicketSelect> Create() { return Popup::Create<PopupGachaTicketSelect>(); }
  /// Lists the player's items that are one of the tickets; OK gives `callback` the chosen ticket's item id.
  void Init(const std::vector<API::EventGachaTop::Gachas>& tickets, const std::vector<Item>& itemDataList,
            Action<int> callback);
  void UpdateButton();

 private:
  void Bind(Binder& children) override;

  Ref<Node> _itemContent;
  Ref<EffectButton> _okButton;
  Ref<EffectButton> _cancelButton;
  Item _selectItem;
  std::map<int, Ref<PartsUseItemSingle>> _ticketButtons;
};

}  // namespace VL
