#pragma once

#include <vector>

#include "app/popup/PopupBaseSpread.h"

namespace VL {

class EffectButton;
class PartsExpeditionParty;

/// The player's expedition parties, one card each, and the offer of one more.
class PopupExpeditionParty : public PopupBaseSpread {
 public:
  static constexpr int MAX_PARTIES = 3;

  static Ref<PopupExpeditionParty> Create() { return Popup::Create<PopupExpeditionParty>(); }

  /// `callback` runs whenever a party changed.
  void Init(std::string_view title, Action<> callback);
  void UpdateSlot();
  /// Also stops the cards' countdowns.
  void CallClosePopup(Action<> closeCompleteAction = {}, float duration = DURATION) override;

 private:
  void Bind(Binder& children) override;
  void ExtendParty();

  Ref<EffectButton> _closeButton;
  Ref<Node> _scrollContent;
  Ref<EffectButton> extendSlotButton;
  std::vector<Ref<PartsExpeditionParty>> _arPartys;
  Action<> _callback;
};

}  // namespace VL
