/*
 * Declares the card that describes one piece of equipment, built from an item category and a shop
 * stock record. Init takes the content together with a callback, and SetFadeActive shows or hides
 * the card over a given time. The private methods split the work into binding the child nodes,
 * filling the card and showing the element rows.
 */
#pragma once

#include <vector>

#include "app/PartsBase.h"
#include "engine/core/Callback.h"
#include "engine/tween/Tween.h"
#include "master/Enums.h"
#include "master/EquipmentSignDataParam.h"

namespace VL {

// Names are enough here because these types appear only as Ref arguments or by reference. Code
// that uses their members has to include their headers.
class EffectButton;
class Image;
class Node;
class Text;
struct shop_stocks;

/// What a weapon, armour or accessory is: two values, its elements, its runes and who may wear it.
class PartsTownNextEquipmentData : public PartsBase {
 public:
  void Init(EItemCategory itemCategory, const shop_stocks& stockData, Action<> infoCB, bool isFade = true);
  void SetFadeActive(bool isActive, float duration = 0.2f);

 private:
  /// In the order in which their rows are shown.
  using Elements = std::vector<std::pair<ECharacterStatus, int>>;

  void Bind(Binder& children) override;
  void Fill(EItemCategory itemCategory, int stockID, int resourceID, const EquipmentSignDataParam& signData);
  // Takes the rune data by pointer where Fill takes a reference, so this signature admits null.
  // Many neighbouring parameters share a type, so two swapped arguments would still compile.
  void InitInner(ECharacterStatus type1, std::string_view title1, int value1, ECharacterStatus type2,
                 std::string_view title2, int value2, ECharacterStatus element1, int elementValue1,
                 ECharacterStatus element2, int elementValue2, Elements elements,
                 const EquipmentSignDataParam* signData, int sexCap);
  void ShowElements(const Elements& elements);

  Ref<Node> _obj;
  Ref<Image> _rarity;
  Ref<Image> _itemIcon;
  Ref<Text> _itemName;
  Ref<Image> _typeIcon1;
  Ref<Text> _titleText1;
  Ref<Text> _valueText1;
  Ref<Image> _typeIcon2;
  Ref<Text> _titleText2;
  Ref<Text> _valueText2;
  Ref<Node> _bonusBase;
  Ref<Text> _bonusText;
  Ref<Node> _signBase;
  Ref<Text> _signText;
  std::vector<Ref<Image>> _runeIcon;
  Ref<Node> _conditionBase;
  Ref<Text> _conditionText;
  Ref<EffectButton> _infoButton;
  Ref<Node> _elementRow;
  Ref<Image> _elementIcon;
  Ref<Image> _elementIconBase;
  Ref<Text> _elementValue;
  std::vector<Ref<Node>> elementObjList;
  Tween fadeTweener;
};

}  // namespace VL
