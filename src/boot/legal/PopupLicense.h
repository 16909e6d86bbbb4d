#pragma once

#include "app/popup/PopupBaseSpread.h"

namespace VL {

class ScrollView;

/// The licences of the libraries and the font that the game is made with.
class PopupLicense : public PopupBaseSpread {
 public:
  static Ref<PopupLicense> Create() { return Popup::Create<PopupLicense>(); }

  void Init();

  void Bind(Binder& children) override;

 private:
  Ref<ScrollView> _textScroll;
};

}  // namespace VL
