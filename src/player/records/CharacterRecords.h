#pragma once

#include <string_view>

#include "player/records/Record.h"

namespace VL {

struct StructCharacter;

enum class EAbilityPanelStatus { INVALID, ENABLE, OPENED, LOCK };

}  // namespace VL

namespace VL::API {

/// An owned character. `hp` to `luck` are what it has earned on top of the values of its level.
struct user_character {
  static constexpr std::string_view NAME = "user_character";

  user_character() = default;
  explicit user_character(const Json& context);
  RowKey Key() const { return {character_id}; }

  /// The master row, or null.
  const StructCharacter* GetStruct() const;

  /// These look the master row up when none is given, and throw if there is none.
  int GetMaxLv(const StructCharacter* stChar = nullptr) const;
  int GetHP(const StructCharacter* stChar = nullptr) const;
  int GetST(const StructCharacter* stChar = nullptr) const;
  int GetStrength(const StructCharacter* stChar = nullptr) const;
  int GetToughness(const StructCharacter* stChar = nullptr) const;
  int GetMagic(const StructCharacter* stChar = nullptr) const;
  int GetMind(const StructCharacter* stChar = nullptr) const;
  int GetAgility(const StructCharacter* stChar = nullptr) const;
  int GetLuck(const StructCharacter* stChar = nullptr) const;

  int character_id = 0;
  int lv = 0;
  int exp = 0;
  int rank = 0;
  int app = 0;  ///< Ability panel points.
  int hp = 0;
  int st = 0;
  int strength = 0;
  int toughness = 0;
  int magic = 0;
  int mind = 0;
  int agility = 0;
  int luck = 0;
  int is_in_expedition = 0;
};

/// The shape that a character's three kinds of learnt skill share.
struct LearntSkill {
  LearntSkill() = default;
  explicit LearntSkill(const Json& context);
  LearntSkill(int characterId, int skillId, int level) : character_id(characterId), skill_id(skillId), lv(level) {}
  RowKey Key() const { return {character_id, skill_id}; }

  int user_id = 0;
  int character_id = 0;
  int skill_id = 0;
  int lv = 0;
};

struct user_character_skill : LearntSkill {
  static constexpr std::string_view NAME = "user_character_skill";
  using LearntSkill::LearntSkill;
};

struct user_character_skill_gvg : LearntSkill {
  static constexpr std::string_view NAME = "user_character_skill_gvg";
  using LearntSkill::LearntSkill;
};

struct user_character_skill_gvg_passive : LearntSkill {
  static constexpr std::string_view NAME = "user_character_skill_gvg_passive";
  using LearntSkill::LearntSkill;
};

/// A cell of the board that is open. The store holds one board at a time, so the position identifies it.
struct user_character_ability_panel {
  user_character_ability_panel() = default;
  explicit user_character_ability_panel(const Json& context);
  RowKey Key() const { return {x, y}; }

  int user_id = 0;
  int character_id = 0;
  int panel_id = 0;
  int x = 0;
  int y = 0;
  EAbilityPanelStatus status = EAbilityPanelStatus::INVALID;
};

}  // namespace VL::API
