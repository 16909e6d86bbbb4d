#pragma once

#include "app/popup/PopupBaseSpread.h"
#include "engine/draw/Sprite.h"

namespace VL {

class EffectButton;

/// The side of an arena party: front or back. It only hands the choice to its caller, which sends it.
class PopupGuildSideSelect : public PopupBaseSpread {
 public:
  static constexpr const char* Btn3 = "Textures/common/button/square_btn_3";
  static constexpr const char* Btn4 = "Textures/common/button/square_btn_4";

  struct Items {
    Ref<EffectButton> frontButton;
    Ref<EffectButton> backButton;
    Ref<Node> initTextObj;
    Ref<Node> resetTextObj;
  };

  static Ref<PopupGuildSideSelect> Create();

  /// `isInit`: the first choice of a new party, else the change of an existing one's side. `role` is the side shown
  /// chosen, 0 for none. OK hands the chosen side to `roleCB` and closes the popup.
  void Init(bool isInit, int role, Action<int> roleCB);
  void SwitchMember(int role);
  int Role() const { return _role; }

 private:
  void Bind(Binder& children) override;

  Ref<EffectButton> _okButton;
  Ref<EffectButton> _cancelButton;
  Items _items;
  int _role = 0;
};

}  // namespace VL
