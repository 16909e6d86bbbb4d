#pragma once

#include "app/popup/PopupBaseFullScreen.h"

namespace VL {

class EffectButton;
class Image;
class Rig;
class Text;

/// A drawn character across the whole screen, framed in the colour of its rarity.
class PopupGachaCloseup : public PopupBaseFullScreen {
 public:
  struct Frame {
    Ref<Image> headerL, headerR, footerL, footerR;
  };

  static Ref<PopupGachaCloseup> Create() { return Popup::Create<PopupGachaCloseup>(); }
  /// The button runs `closeCB` and closes the close-up.
  void Init(int character_id, Action<> closeCB);
  void CallOpenPopup(Action<> openCompleteAction = {}) override;

 private:
  void Bind(Binder& children) override;

  Ref<EffectButton> _button;
  Frame _frame;
  Ref<Rig> _skeltonAnim;
  Ref<Image> _character;
  Ref<Image> _shadow;
  Ref<Text> _name;
  int _rarity = 0;
};

}  // namespace VL
