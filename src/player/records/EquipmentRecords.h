#pragma once

#include <string_view>

#include "base/DateTime.h"
#include "player/records/Record.h"

namespace VL::API {

/// A piece in a character's slot. Its values are the piece's bonus for that wearer, as the server worked it out.
struct user_character_equipment {
  static constexpr std::string_view NAME = "user_character_equipment";

  user_character_equipment() = default;
  explicit user_character_equipment(const Json& context);
  RowKey Key() const { return {category, user_equipment_id}; }

  int user_id = 0;
  int character_id = 0;
  int category = 0;  ///< An `EEquipmentType`.
  int slot_no = 0;
  int user_equipment_id = 0;
  int hp = 0;
  int st = 0;
  int attack = 0;
  int defense = 0;
  int magic_attack = 0;
  int magic_defense = 0;
  int fire = 0;
  int thunder = 0;
  int water = 0;
  int earth = 0;
};

/// What every owned weapon, armour and accessory has. `id` is unique among the pieces of one kind.
struct OwnedEquipment {
  OwnedEquipment() = default;
  explicit OwnedEquipment(const Json& context);
  RowKey Key() const { return {id}; }

  int id = 0;
  int user_id = 0;
  bool is_locked = false;
  DateTime created_at;
  DateTime updated_at;
};

/// A weapon or an armour: it has rune slots, and values of its own on top of its master row's.
struct SignableEquipment : OwnedEquipment {
  SignableEquipment() = default;
  explicit SignableEquipment(const Json& context);

  int slot_num = 0;  ///< Rune slots released so far.
  int hp = 0;
  int st = 0;
  int attack = 0;
  int defense = 0;
  int magic = 0;  ///< Magic attack.
  int magic_defense = 0;
  int fire = 0;
  int thunder = 0;
  int water = 0;
  int earth = 0;
};

struct user_equipment_weapon : SignableEquipment {
  static constexpr std::string_view NAME = "user_equipment_weapon";

  user_equipment_weapon() = default;
  explicit user_equipment_weapon(const Json& context);

  int weapon_id = 0;
};

struct user_equipment_armor : SignableEquipment {
  static constexpr std::string_view NAME = "user_equipment_armor";

  user_equipment_armor() = default;
  explicit user_equipment_armor(const Json& context);

  int armor_id = 0;
};

struct user_equipment_accessory : OwnedEquipment {
  static constexpr std::string_view NAME = "user_equipment_accessory";

  user_equipment_accessory() = default;
  explicit user_equipment_accessory(const Json& context);

  int accessory_id = 0;
};

/// A rune set in a slot of a weapon or an armour.
struct SetSign {
  SetSign() = default;
  explicit SetSign(const Json& context);

  int user_id = 0;
  int slot_no = 0;
  int sign_id = 0;
};

struct user_equipment_weapon_sign : SetSign {
  static constexpr std::string_view NAME = "user_equipment_weapon_sign";

  user_equipment_weapon_sign() = default;
  explicit user_equipment_weapon_sign(const Json& context);
  RowKey Key() const { return {user_weapon_id, slot_no}; }

  int user_weapon_id = 0;
};

struct user_equipment_armor_sign : SetSign {
  static constexpr std::string_view NAME = "user_equipment_armor_sign";

  user_equipment_armor_sign() = default;
  explicit user_equipment_armor_sign(const Json& context);
  RowKey Key() const { return {user_armor_id, slot_no}; }

  int user_armor_id = 0;
};

}  // namespace VL::API
