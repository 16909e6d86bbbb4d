#pragma once

#include <string_view>

#include "app/PartsBase.h"
#include "master/Enums.h"

namespace VL {

class EffectButton;
class Image;
class PartsItemPicture;

/// One of a character's slots: the piece in it, or the silhouette of its kind.
class PartsCharacterEquipmentChangeIcon : public PartsBase {
 public:
  /// Starts empty and not selected. `weaponType` chooses a weapon slot's silhouette.
  void Init(EEquipmentType eEquipmentType, int weaponType, Action<> SelectAction);
  void SetSelect(bool isSelect);
  /// An empty path shows the slot empty.
  void UpdateIcon(std::string_view illustPath, int rarity);

 private:
  void Bind(Binder& children) override;

  Ref<EffectButton> _button;
  Ref<Image> _silhouette;
  Ref<PartsItemPicture> _picture;
  Ref<Node> _itemSelectBase;
  Ref<Image> _itemCategoryIcon;
};

}  // namespace VL
