/*
 * Filters and orders lists of characters by the player's choices, which it loads from the device's
 * preferences and saves there. Sort asks the source for the full list, drops those that fail a
 * filter, orders the rest and hands them to the callback. Nothing sorts by itself: after a change
 * to the fields, Sort must be called, and Save to keep the change. One table of filter groups
 * drives loading, saving and filtering alike.
 */
#include "character/sort/PopupSortCharacterListParam.h"

#include <algorithm>

#include "base/IEnumerableExtention.h"
#include "master/formulas/CharacterFormulas.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "player/StatusCalclator.h"

namespace VL {
namespace {

using Param = PopupSortCharacterListParam;

constexpr char SORT_TYPE_KEY[] = "character_sort_type";
constexpr char SORT_ORDER_KEY[] = "character_sort_order";

// Ties a filter row to its preference key, its field in the record and the test a character must
// pass.
struct Group {
  const char* storedAs;
  FilterGroup Param::* selection;
  bool (*passes)(const StructCharacter&, const ExStructCharacter::Filter&);
  bool isArenaRole = false;

  bool Narrows(const Param& param, bool withArenaRoles) const {
    // A role group is ignored where roles do not apply, even with ticks in it; a group with ALL
    // ticked lets everyone through.
    return (withArenaRoles || !isArenaRole) && (param.*selection).IsActive();
  }
};

constexpr Group GROUPS[] = {
    {"character_filter_species", &Param::_speciesButtonSelectDic, ExStructCharacter::IsSpeciesDicValue},
    {"character_filter_rarity", &Param::_rarityButtonSelectDic, ExStructCharacter::IsRarityDicValue},
    {"character_filter_job", &Param::_jobButtonSelectDic, ExStructCharacter::IsJobDicValue},
    {"character_filter_gvg_reguler", &Param::_gvgRegulerButtonSelectDic, ExStructCharacter::IsGvGRegulerDicValue, true},
};

}  // namespace

std::optional<int> Param::KeyOf(const API::user_character& character, SortType type) {
  // Wrapped in a lambda so that the costly status is worked out only for the four types that use
  // it.
  const auto powers = [&] { return StatusCalclator::GetStatus(character, true).disp; };
  switch (type) {
    case SortType::NONE:
    case SortType::RARE: return character.GetStruct()->rarity;
    case SortType::LV: return character.lv;
    case SortType::HP: return character.GetHP();
    case SortType::ST: return character.GetST();
    case SortType::ATK: return powers().attack;
    case SortType::DEF: return powers().defense;
    case SortType::MAG: return powers().magic_attack;
    case SortType::MIND: return powers().magic_defense;
    case SortType::AGI: return character.GetAgility();
    case SortType::LUCK: return character.GetLuck();
  }
  return std::nullopt;
}

Param::PopupSortCharacterListParam(Source characters, Sorted callback)
    : _characters(std::move(characters)), _callback(std::move(callback)) {
  Load();
}

void Param::Load() {
  const Preferences& stored = Device::Inst().Prefs();
  _sortType = static_cast<SortType>(stored.GetInt(SORT_TYPE_KEY, 0));
  // With nothing stored, the order is 1, which puts the highest first.
  _sortOrder = stored.GetInt(SORT_ORDER_KEY, 1);
  for (const Group& group : GROUPS) (this->*group.selection).SetLoadData(stored.GetString(group.storedAs));
}

void Param::Save() const {
  Preferences& stored = Device::Inst().Prefs();
  stored.SetInt(SORT_TYPE_KEY, static_cast<int>(_sortType));
  stored.SetInt(SORT_ORDER_KEY, _sortOrder);
  for (const Group& group : GROUPS) stored.SetString(group.storedAs, (this->*group.selection).GetSaveData());
  stored.Save();
}

void Param::Sort(bool isGvGRegulerFiler) const {
  Characters shown = _characters();
  const int total = static_cast<int>(shown.size());
  Filter(shown, isGvGRegulerFiler);
  Order(shown);
  _callback(static_cast<int>(shown.size()), total, shown);
}

bool Param::IS_FILTER(bool isGvGRegulerFiler) const {
  return std::ranges::any_of(GROUPS, [&](const Group& group) { return group.Narrows(*this, isGvGRegulerFiler); });
}

void Param::Filter(Characters& characters, bool isGvGRegulerFiler) const {
  // Without a master row there is nothing to draw or to order by.
  std::erase_if(characters, [](const CharacterPtr& character) { return !character->GetStruct(); });
  // The groups add up: with ★5 and one job ticked, a character must pass both tests.
  for (const Group& group : GROUPS) {
    if (!group.Narrows(*this, isGvGRegulerFiler)) continue;
    const ExStructCharacter::Filter keys = (this->*group.selection).Keys();
    std::erase_if(characters, [&](const CharacterPtr& each) { return !group.passes(*each->GetStruct(), keys); });
  }
}

void Param::Order(Characters& characters) const {
  // The powers are too dear to work out at every comparison.
  std::map<CharacterPtr, int> keys;
  for (const CharacterPtr& character : characters) {
    const std::optional<int> key = KeyOf(*character, _sortType);
    // An unknown type, such as a stored 42, leaves the list in the source's order, without
    // reversing it.
    if (!key) return;
    keys[character] = *key;
  }
  characters =
      IEnumerableExtention::OrderByNum(characters, [&](const CharacterPtr& character) { return keys.at(character); });
  // Levels 10, 30, 20 come out of the sort as 10, 20, 30 and are turned to 30, 20, 10.
  if (_sortOrder != 0) std::ranges::reverse(characters);
}

}  // namespace VL
