#pragma once

#include <array>
#include <string_view>

#include "app/PartsBase.h"
#include "character/Characters.h"
#include "player/StatusCalclator.h"

namespace VL {

class EffectButton;
class Image;
class Text;
enum class EItemCategory;

/// The first page of a character's info: who it is, how far it has come, its values and what it wears.
class PartsCharacterInfoStatusPage : public PartsBase {
 public:
  /// The letter that a preview shows in place of a base value.
  static std::string_view GetRank(int param);

  /// A preview (`isBasic`) is at level 80 and wears nothing.
  void Init(const API::user_character& paramData, bool isBasic, Action<> openEquipmentAction);

 private:
  /// One equipment slot.
  struct IconBase {
    /// `resourceID` 0 leaves it empty.
    void Init(EItemCategory itemCategory, int resourceID, const Action<>& openEquipmentAction) const;

    Ref<EffectButton> button;
    Ref<Image> emptyIcon;
    Ref<Image> iconImage;
  };

  void Bind(Binder& children) override;
  void ShowSpecies(const StructCharacter& charDB);
  void ShowExp(const API::user_character& userInfo, bool isBasic);
  void ShowFormation(const StructCharacter& charDB);
  void ShowParameters(const StatusCalclator::CharacterStatus& status, bool isBasic);
  void ShowElements(const StatusCalclator::CharacterStatus& status);
  void ShowEquipment(const StructCharacter& charDB, bool isBasic, const Action<>& openEquipmentAction);
  Text& ValueOf(std::string_view cell);

  Ref<Image> _characterRarity;
  Ref<Image> _speciesIcon;
  Ref<Text> _speciesText;
  Ref<Image> _jobIcon;
  Ref<Text> _jobText;
  Ref<Text> _nowLvText;
  Ref<Text> _maxLvText;
  Ref<Text> _nextExpText;
  Ref<Image> _expGauge;
  Ref<Node> _formation;
  std::array<Ref<Text>, 3> _formationTexts;
  Ref<Node> _totalStatusGroup;
  Ref<Node> _element;
  IconBase _weapon;
  IconBase _armor;
  std::array<IconBase, 3> _accessories;
};

}  // namespace VL
