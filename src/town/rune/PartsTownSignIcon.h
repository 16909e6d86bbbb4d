#pragma once

#include "app/PartsBase.h"

namespace VL {

class EffectButton;
class Image;
class Text;
struct StructItemSign;

/// One rune of the player's stock, to be picked for a slot.
class PartsTownSignIcon : public PartsBase {
 public:
  /// A rune that the master data lacks stays hidden. `selectAction` gets the new state after each tap.
  void Init(int signID, int amount, Action<bool> selectAction);
  /// The mark of the rune that is being picked.
  void SetSelect(bool isSelect);
  /// The slot has this rune already, so it cannot be picked.
  void SetSelected(bool isSelect);
  /// Picking it puts the slot back as it is on the server.
  void SetResotre(bool isRestore);

 private:
  void Bind(Binder& children) override;
  void ShowRune(const StructItemSign& rune, int amount);

  Ref<EffectButton> _obj;
  Ref<Node> _selectBase;
  Ref<Image> _signIcon;
  Ref<Image> _rarity;
  Ref<Image> _amountCover;
  Ref<Text> _amountText;
  Ref<Node> _selectedCover;
  Ref<Node> _resotreCover;
  int _signRarity = 0;
};

}  // namespace VL
