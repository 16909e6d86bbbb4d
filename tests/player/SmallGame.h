/*
 * Gives the player tests a small master data set and two owned characters. Master rows are set
 * first and the owned characters merged last, and a derived fixture adds its own rows in its
 * constructor, which runs after this one. Merge and SetStatus pass rows to the player in the shape
 * of a server reply, and Column turns the records that come back into plain numbers to compare.
 */
#pragma once

#include <gmock/gmock.h>

#include "tests/support/MasterRows.h"
#include "tests/support/PlayerFixture.h"

namespace VL {

/// A game with round numbers. The player owns the hero, who has a dynamis, and the squire, who has none.
class SmallGame : public PlayerFixture {
 protected:
  static constexpr int HERO = 1;
  static constexpr int SQUIRE = 2;
  static constexpr int GUEST = 91;

  SmallGame() {
    // Apart from HP, the hero's minimum and maximum values are equal, so a change of level does
    // not move them. The squire has no element-free row like the hero's: his points to character
    // element 1, which gives water 25.
    SetRows(master, DBNames::m_character, R"([
      {"id": 1, "illust_id": 11, "rarity": 3, "dynamis_deck_limit_id": 1, "character_job_id": 101, "species": 3,
       "hp_min": 900, "hp_max": 1690, "st_min": 50, "st_max": 50, "strength_min": 40, "strength_max": 40,
       "toughness_min": 10, "toughness_max": 10, "mind_min": 8, "mind_max": 8, "agility_min": 100, "agility_max": 100},
      {"id": 2, "rarity": 4, "character_job_id": 101, "species": 1, "character_element_id": 1, "hp_min": 500,
       "strength_min": 40}])");
    SetRows(master, DBNames::m_character_job, R"([{"id": 101, "weapon_type": 1, "weapon_attribute": 1}])");
    SetRows(master, DBNames::m_character_element, R"([{"id": 1, "water": 25}])");
    // Guest 91 has a skill and a dynamis and 92 has neither; 93 to 95 exist only to fill places in
    // a party.
    SetRows(master, DBNames::m_character_guest, R"([
      {"id": 91, "character_job_id": 101, "hp": 700, "attack": 80, "quest_skill_id_2": 31, "guest_dynamis_id": 1},
      {"id": 92, "character_job_id": 101, "hp": 600}, {"id": 93}, {"id": 94}, {"id": 95}])");
    SetRows(master, DBNames::m_dynamis, R"([{"character_id": 1, "dynamis_growth_id": 1, "max_dynamis_gauge": 120,
      "strength": 50, "mind": 5, "weapon_element": 2, "weapon_element_value": 7, "fire": 30,
      "dynamis_regular_skill_id": 40, "quest_skill_id": 50}])");
    // The first row adds 25 strength from level 10, and the second raises the dynamis skill by one
    // level from 11.
    SetRows(master, DBNames::m_dynamis_growth, R"([
      {"dynamis_growth_id": 1, "release_lv": 10, "growth_type": 21, "growth_value": 25},
      {"dynamis_growth_id": 1, "release_lv": 11, "growth_type": 63, "growth_value": 1}])");
    SetRows(master, DBNames::m_dynamis_guest, R"([{"character_guest_id": 91, "strength": 100, "quest_skill_id": 51}])");
    SetRows(master, DBNames::m_skill_quest, R"([{"id": 10, "category": 1, "effect_element_1": 1}])");
    SetRows(master, DBNames::m_skill_quest_status_ailment, R"([
      {"id": 3, "element": 101, "turn": 2, "effect_value": 5, "effect_group": 1}, {"id": 7, "element": 13, "turn": 1}])");
    SetRows(master, DBNames::m_equipment_weapon, R"([
      {"id": 1, "category": 1, "attack": 100, "element": 31, "element_value": 4},
      {"id": 2, "illust_id": 1, "category": 1, "attack": 100, "equipment_bonus_id": 1, "max_sign_num": 3}])");

    Merge<API::user_character>(R"([{"character_id": 1, "lv": 1, "rank": 2}, {"character_id": 2, "lv": 1}])");
  }

  template <class T>
  void Merge(std::string_view rows) {
    // UpsertArray looks for the rows under the table's name, so they are wrapped in an object with
    // that key.
    player.UpsertArray<T>({{T::NAME, Json::parse(rows)}});
  }
  void SetStatus(std::string_view status) { player.Set<API::user_status>({{"user_status", Json::parse(status)}}); }
};

/// One field of each record, for comparing with `ElementsAre`.
template <class Sequence, class Field>
std::vector<int> Column(const Sequence& records, Field field) {
  std::vector<int> values;
  // std::invoke takes a data member, a member function or a lambda, and works on records held by
  // value or by pointer. The result is narrowed to int.
  for (const auto& record : records) values.push_back(std::invoke(field, record));
  return values;
}

using testing::ElementsAre;

}  // namespace VL
