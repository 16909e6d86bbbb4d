#pragma once

#include <vector>

#include "app/PartsBase.h"
#include "inventory/OwnedPiece.h"

namespace VL {

class EffectButton;
class Image;
class PartsEquipmentValue;
class PartsItemPicture;
class Text;

/// A card of the pieces that may go into a slot.
class PartsCharacterEquipmentSelectIcon : public PartsBase {
 public:
  /// Whether the piece is chosen: not at all, for the current slot, or for another of the character's.
  enum class EquippedType { None, OwnCurrent, OwnOther };

  /// The piece has a master row. `selectAction` gets the state that a tap asks for, and answers through the marks.
  void Init(const OwnedPiece& piece, Action<bool> selectAction);
  /// A piece that is not chosen names its wearer, unless that is `characterID`.
  void UpdateEquippedIcon(int characterID, EquippedType equippedType);

 private:
  void Bind(Binder& children) override;
  void ShowValues(const EquipmentRow& row);
  void OpenDetails();

  Ref<EffectButton> _objButton;
  Ref<PartsItemPicture> _picture;
  Ref<Text> _itemName;
  std::vector<Ref<Image>> _runeIcon;
  std::vector<Ref<PartsEquipmentValue>> _valueData;
  Ref<Node> _charaNameRibbon;
  Ref<Text> _charaNameText;
  Ref<Node> _equippedBase;
  Ref<Node> _selectImage;
  OwnedPiece _piece;
};

}  // namespace VL
