#pragma once

#include "app/Reattacher.h"

namespace VL {

class EffectButton;
class Image;
class Text;

/// One choice of the one-time extension: so many more member places, at the expedition's price in gold.
class ExpeditionSlotAddButton : public Reattacher {
 public:
  /// `callback` receives the places and the price.
  void Init(int expedition_id, int slotNum, Action<int, int> callback);
  void SetStatus(bool isSelect);

 private:
  void Bind(Binder& children) override;

  Ref<EffectButton> _button;
  Ref<Image> _buttonImg;
  Ref<Text> _titleText;
  Ref<Text> _valueText;
  const char* SlotAddText = "{0}枠増加";
  int _extendedPrice = 0;
};

}  // namespace VL
