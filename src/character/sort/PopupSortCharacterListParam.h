#pragma once

#include <array>
#include <optional>

#include "character/Characters.h"
#include "character/sort/FilterGroup.h"
#include "engine/core/Callback.h"

namespace VL {

/// How lists of characters are filtered and ordered. The state is stored on the device and shared by all screens, so a
/// screen makes a new record whenever it sets its list up:
///
///     _sortParam = std::make_shared<PopupSortCharacterListParam>(
///         PopupSortCharacterListParam::Source{this, [this] { return _candidates; }},
///         PopupSortCharacterListParam::Sorted{this, &Organiser::ShowList});
///     _sortButton->InitCharacter(_sortParam, false);  // ShowList runs at once
class PopupSortCharacterListParam {
 public:
  enum class SortType { NONE = -1, RARE, LV, HP, ST, ATK, DEF, MAG, MIND, AGI, LUCK };
  /// Asked for the whole list at every sort.
  using Source = Callback<Characters()>;
  /// Takes the number shown, the number in the whole list, and those shown.
  using Sorted = Action<int, int, const Characters&>;

  static constexpr std::array rarityList{3, 4, 5};

  /// The value that a character is ordered by; none for an unknown type.
  static std::optional<int> KeyOf(const API::user_character& character, SortType type);

  PopupSortCharacterListParam(Source characters, Sorted callback);

  void Load();
  void Save() const;

  /// The arena-role group counts only where the flag says so.
  void Sort(bool isGvGRegulerFiler) const;
  bool IS_FILTER(bool isGvGRegulerFiler) const;

  SortType _sortType = SortType::RARE;
  /// 0 is ascending; anything else reverses that.
  int _sortOrder = 1;
  FilterGroup _jobButtonSelectDic;
  FilterGroup _rarityButtonSelectDic;
  FilterGroup _speciesButtonSelectDic;
  FilterGroup _gvgRegulerButtonSelectDic;

 private:
  void Filter(Characters& characters, bool isGvGRegulerFiler) const;
  void Order(Characters& characters) const;

  Source _characters;
  Sorted _callback;
};

}  // namespace VL
