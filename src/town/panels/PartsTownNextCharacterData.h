/*
 * Declares the card that exchanges one character's data for another's. Init chooses the character
 * and refills the card, while SetFadeActive shows or hides it; both work on the alpha of the node
 * bound as `_obj`.
 */
#pragma once

#include "app/PartsBase.h"

namespace VL {

class Image;
class Node;
class Text;

/// Who a character is, and the values it starts with.
class PartsTownNextCharacterData : public PartsBase {
 public:
  void Init(int characterID, bool isFade = true);
  void SetFadeActive(bool isActive, float duration = 0.2f);

 private:
  void Bind(Binder& children) override;
  void Fill(int characterID);

  Ref<Node> _obj;
  Ref<Image> _charaIcon;
  Ref<Text> _charaName;
  Ref<Image> _speciesIcon;
  Ref<Text> _speciesText;
  Ref<Image> _jobIcon;
  Ref<Text> _jobText;
  Ref<Text> _hpValueText;
  Ref<Text> _strValueText;
  Ref<Text> _defValueText;
  Ref<Text> _stValueText;
  Ref<Text> _magicAttackValueText;
  Ref<Text> _magicDefValueText;
};

}  // namespace VL
