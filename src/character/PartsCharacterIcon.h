#pragma once

#include <string_view>

#include "app/PartsBase.h"
#include "character/sort/PopupSortCharacterListParam.h"

namespace VL {

class Image;
class Text;

/// A character's card in a list, 136 × 192: face, rarity and species over the value that the list is sorted by.
class PartsCharacterIcon : public PartsBase {
 public:
  enum class Mode { Normal, Favorite, Gacha };
  using SortType = PopupSortCharacterListParam::SortType;

  static Ref<PartsCharacterIcon> Create(Node& parent);

  void Init(CharacterPtr characterData, Mode mode, Action<> onClickAction, SortType sortType);
  void UpdateView(CharacterPtr characterData, Mode mode, SortType sortType);

  /// When active, the mark shows only on the player's favourite.
  void SetActiveFavCharaIcon(bool isActive);
  void SetFavCharaIcon(bool isFavorite);
  /// The marks of a draw: a new character, or the ability points that a duplicate gave.
  void SetGachaInfo(bool isNew, int app);

  int Species() const;
  int Job() const;
  bool IsConditionMatches_Species(int species) const { return Species() == species; }
  bool IsConditionMatches_Rarity(int rarity) const;
  bool IsConditionMatches_Job(int job) const { return Job() == job; }

 private:
  void Bind(Binder& children) override;
  void ShowPictures();
  void SetGeneralValue(SortType sortType);
  void SetGeneral(std::string_view generalStr, std::string_view generalIconPath, std::string_view generalValue,
                  std::string_view charaName);

  Ref<Image> _ground;
  Ref<Image> _charaImage;
  Ref<Image> _rareBase;
  Ref<Image> _speciesIcon;
  Ref<Text> _generalText;
  Ref<Image> _generalIcon;
  Ref<Text> _generalValue;
  Ref<Text> _characterName;
  /// Covers a character who is away on an expedition.
  Ref<Node> _fillter;
  Ref<Node> _selectBase;
  Ref<Image> _characterType;
  Ref<Node> _isNew;
  Ref<Node> _app;
  Ref<Text> _appText;

  CharacterPtr _characterData;
  const StructCharacter* _charDB = nullptr;
  Action<> _onClickAction;
};

}  // namespace VL
