#pragma once

#include "player/records/CharacterRecords.h"
#include "player/records/ChatRecords.h"
#include "player/records/EquipmentRecords.h"
#include "player/records/ExpeditionRecords.h"
#include "player/records/ItemRecords.h"
#include "player/records/PartyRecords.h"

// The store's list tables, each named after its record type, whose `Key()` gives the identity of a row.

/// The tables that the load reply fills.
#define VL_LOADED_PLAYER_TABLES(TABLE)    \
  TABLE(user_character)                   \
  TABLE(user_character_skill)             \
  TABLE(user_character_skill_gvg)         \
  TABLE(user_character_skill_gvg_passive) \
  TABLE(user_quest_party)                 \
  TABLE(user_quest_party_member)          \
  TABLE(user_gvg_unit)                    \
  TABLE(user_gvg_party)                   \
  TABLE(user_gvg_party_member)            \
  TABLE(user_gvg_party_active_skill)      \
  TABLE(user_gvg_party_passive_skill)     \
  TABLE(user_character_equipment)         \
  TABLE(user_equipment_armor)             \
  TABLE(user_equipment_weapon)            \
  TABLE(user_equipment_accessory)         \
  TABLE(user_equipment_armor_sign)        \
  TABLE(user_equipment_weapon_sign)       \
  TABLE(user_stamp)                       \
  TABLE(user_phrase)

/// All tables. The two added here hold whatever the screen that last needed them has set.
#define VL_PLAYER_TABLES(TABLE)  \
  VL_LOADED_PLAYER_TABLES(TABLE) \
  TABLE(user_item)               \
  TABLE(user_expedition)
