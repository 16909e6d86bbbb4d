#pragma once

#include <functional>
#include <string_view>

#include "character/Characters.h"
#include "character/sort/PopupSortCharacterListParam.h"
#include "quest/party/organize/PartsOrganizeCharacter.h"

namespace VL {

class Image;
class ScrollObjectPool;
class Text;

/// A cell, 125 × 470, of the list from which an organiser picks its members.
class PartsOrganizeSelectCharacter : public PartsOrganizeCharacter {
 public:
  PartsOrganizeSelectCharacter() : PartsOrganizeCharacter(0.1f) {}

  /// Clears all marks.
  void Init(CharacterPtr t_character, Action<const CharacterPtr&> selectCB);
  /// `Init`, and the value by which the list is sorted beneath the face.
  void Init(CharacterPtr t_character, Action<const CharacterPtr&> selectCB,
            PopupSortCharacterListParam::SortType sortType);
  void UpdateView(int characterID) override;
  void SetValue(std::string_view valueTitle, std::string_view value);
  int charaId() const { return _characterID; }

  /// The frame of the chosen cell.
  void SetSelectActive(bool isActive);
  /// The sign that the character is in a party already.
  void SetSelectIconActive(bool isActive);
  /// Says that a tap takes the character out.
  void SetRemoveTextActive(bool isActive);
  /// Dark, and deaf to taps.
  void SetNotSelectActive(bool isActive);
  /// Only dark.
  void SetDark(bool isActive);

  /// The cell of a pool that shows the character now, if any.
  static PartsOrganizeSelectCharacter* Shown(const ScrollObjectPool& pool, int characterID);
  /// Every cell of a pool, shown or not.
  static void ForEach(const ScrollObjectPool& pool, const std::function<void(PartsOrganizeSelectCharacter&)>& visit);

 private:
  void Bind(Binder& children) override;
  void OnTap() override;

  Ref<Image> _speciesIcon;
  Ref<Image> _bgPattern;
  Ref<Image> _characterImage;
  Ref<Image> _rarityImage;
  Ref<Text> _characterName;
  Ref<Node> _selectImage;
  Ref<Node> _selectedIcon;
  Ref<Image> _removeImage;
  Ref<Node> _removeText;
  Ref<Text> _valueTitleText;
  Ref<Text> _valueText;
  Action<const CharacterPtr&> _selectCB;
  CharacterPtr _userCharacter;
  bool _isInteractable = true;
};

}  // namespace VL
