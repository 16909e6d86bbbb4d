#pragma once

#include <array>
#include <string>

#include "master/Enums.h"

namespace VL {

struct StructEnemySkill;
struct StructSkillQuest;
struct StructSkillQuestLv;

/// One of the three effects of a skill, gathered from the master data's numbered columns.
struct SkillEffect {
  /// The count that stands for a whole side.
  static constexpr int ALL_TARGETS = 99;

  /// A party member's skill is always as strong as at level 1.
  static std::array<SkillEffect, 3> Of(const StructSkillQuest& skill);
  static std::array<SkillEffect, 3> Of(const StructEnemySkill& skill);
  /// The level-1 row of a party member's skill. A row that the master data lacks is logged and counts as all zeros,
  /// so the skill costs nothing and does nothing rather than stopping the battle.
  static const StructSkillQuestLv& FirstLevel(int skillID);

  ESkillType type = ESkillType::NONE;
  int element = 0;  ///< An `EEffectElement`.
  ETarget target = ETarget::INVALID;
  ETargetSub targetSub = ETargetSub::NONE;
  std::string targetNum;  ///< "2"; or drawn from "2:4" (2 or 3) or "3/5" (3 or 5).
  int value = 0;          ///< For an ailment, its id.
  int turn = 0;
};

constexpr bool IsDamage(ESkillType type) { return type == ESkillType::ATTACK || type == ESkillType::MAGIC; }
constexpr bool IsRevival(ESkillType type) { return type == ESkillType::RECOVER || type == ESkillType::RECOVER_RATE; }
constexpr bool IsRateHeal(ESkillType type) { return type == ESkillType::HEAL_RATE || type == ESkillType::RECOVER_RATE; }
constexpr bool IsHeal(ESkillType type) { return type == ESkillType::HEAL || IsRevival(type) || IsRateHeal(type); }
/// Debuffs too.
constexpr bool IsBuff(ESkillType type) { return type >= ESkillType::ATTACK_BUFF && type <= ESkillType::SUPPORT_DEBUFF; }

/// The hit points that a healing effect's value stands for.
int HealAmount(ESkillType type, int value, int maxHP);

}  // namespace VL
