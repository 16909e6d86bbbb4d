#pragma once

#include <array>

#include "app/popup/PopupBaseSpread.h"
#include "engine/draw/Sprite.h"

namespace VL {

class EffectButton;
class Image;
class Text;

/// The choice of how many hours a party stays away. A square that is not complete yet allows its own term only.
class PopupExpeditionTermSelect : public PopupBaseSpread {
 public:
  struct TermButton {
    Ref<EffectButton> button;
    Ref<Image> buttonImage;
    Ref<Text> buttonText;
    Ref<Node> buttonLock;
  };
  enum class ButtonStatus { Select = 0, Normal = 1, Lock = 2 };

  static Ref<PopupExpeditionTermSelect> Create() { return Popup::Create<PopupExpeditionTermSelect>(); }

  /// `selectCB` receives the hours chosen. Leaves the popup hidden.
  void Init(int progress, int term, Action<int> selectCB);
  void SelectTerm(int term);
  void UpdateTermButton(TermButton& termButton, ButtonStatus status);

 private:
  static constexpr std::array<int, 4> TERMS{2, 4, 6, 8};

  void Bind(Binder& children) override;
  TermButton& ButtonOf(int index);

  TermButton _two;
  TermButton _four;
  TermButton _six;
  TermButton _eight;
  Ref<EffectButton> _cancelButton;
  Ref<EffectButton> _okButton;
  SpritePtr SelectSpr;
  SpritePtr NormalSpr;
  int _selectTerm = 0;
};

}  // namespace VL
