#pragma once

#include "master/Enums.h"

namespace VL {

struct EquipmentStatusParam;

namespace API {
struct user_character;
}

/// The one place where statuses and skill values are worked out, so that every screen shows the battle's numbers.
/// All of it is single precision, in a fixed order. What is asked of a character or guest that does not exist throws.
class StatusCalclator {
 public:
  static constexpr float CriticalWeight = 3.5f;
  static constexpr float DynamisBackWeight = 1.65f;

  struct CharacterStatus {
    struct Pow {
      int attack = 0;
      int defense = 0;
      int magic_attack = 0;
      int magic_defense = 0;
    };

    int lv = 0;
    int hp = 0;
    int st = 0;
    int strength = 0;
    int toughness = 0;
    int magic = 0;
    int mind = 0;
    int agility = 0;
    int luck = 0;
    int fire = 0;
    int thunder = 0;
    int water = 0;
    int earth = 0;
    Pow entity;  ///< What the battle uses.
    Pow disp;    ///< The equipment totals that the player is shown.
  };

  /// What a dynamis form adds; the four base statuses are percentages.
  struct DynamisStatus {
    /// 0 for anything but the four elements.
    float GetElementValue(EEffectElement ele) const;

    int strength = 0;
    int toughness = 0;
    int magic = 0;
    int mind = 0;
    int slash = 0;
    int strike = 0;
    int shoot = 0;
    int fire = 0;
    int thunder = 0;
    int water = 0;
    int earth = 0;
    int dynamis_gauge = 0;
    int dynamis_quest_regilar_lv = 1;
    int dynamis_quest_skill_lv = 1;
    int dynamis_gvg_skill_lv = 1;
    int dynamis_buff = 0;
    int dynamis_debuff = 0;
  };

  /// The job's default weapon always counts, with or without the equipment.
  static CharacterStatus GetStatus(int characterId, bool isEquipment);
  static CharacterStatus GetStatus(const API::user_character& charaData, bool isEquipment);
  /// With a loadout of the caller's choice. `equipData` gains the default weapon and loses its negative totals.
  static CharacterStatus GetStatus(int characterId, EquipmentStatusParam& equipData);
  static CharacterStatus GetStatus(const API::user_character& charaData, EquipmentStatusParam& equipData);
  /// Level 0 stands for the owned character's level, or 1 if the player does not own it.
  static DynamisStatus GetDynamisStatus(int characterId, int characterLevel);
  static CharacterStatus GetGuestStatus(int guestId);
  static DynamisStatus GetGuestDynamisStatus(int guestId);

  static float GetBaseDamage(float atk, float def);
  /// `ele1` and `ele1d` (the attacker's, in percent) raise the value; `ele2` and `ele2d` (the target's) lower it.
  static float GetAttackSkillValue(float skillEffectValue, float ele1, float ele2, float ele1d, float ele2d,
                                   float etcWeight);
  static float GetHealSkillValue(float skillEffectValue, float param);
  static float GetHealRateSkillValue(float skillEffectValue, float param);
  static float GetSupportSkillValue(float skillEffectValue, float param);
  static float GetAilmentValue(float ele1, float ele2, float ele1d, float ele2d);
};

}  // namespace VL
