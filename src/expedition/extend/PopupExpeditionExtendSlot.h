#pragma once

#include <map>

#include "app/popup/PopupBaseSpread.h"

namespace VL {

class EffectButton;
class ExpeditionSlotAddButton;
class Text;

/// The choice of one, two or three more member places for one dispatch, paid in gold with the dispatch.
class PopupExpeditionExtendSlot : public PopupBaseSpread {
 public:
  static constexpr int CHOICES = 3;

  static Ref<PopupExpeditionExtendSlot> Create() { return Popup::Create<PopupExpeditionExtendSlot>(); }

  /// `callback` receives the number of places chosen.
  void Init(int expedition_id, Action<int> callback);
  void UpdatePrice(int price);
  void UpdateButton();

 private:
  void Bind(Binder& children) override;

  Ref<Node> _slotGrid;
  Ref<Node> _slot;
  Ref<Text> _prev;
  Ref<Text> _next;
  Ref<EffectButton> _okButton;
  Ref<EffectButton> _cancelButton;
  int _selectID = 0;
  std::map<int, Ref<ExpeditionSlotAddButton>> _slotButtons;
};

}  // namespace VL
