/*
 * Builds equipment rows from a reply's maps. The constructors are layered: a base such as
 * `OwnedEquipment` first reads the shared keys, then the derived record reads its own from the
 * same map, so one flat map feeds the whole chain.
 */
#include "player/records/EquipmentRecords.h"

#include "player/records/FieldReader.h"

namespace VL::API {

user_character_equipment::user_character_equipment(const Json& context) {
  VL_READ_FIELDS(context, user_id, character_id, category, slot_no, user_equipment_id, hp, st, attack, defense,
                 magic_attack, magic_defense, fire, thunder, water, earth);
}

OwnedEquipment::OwnedEquipment(const Json& context) {
  VL_READ_FIELDS(context, id, user_id, created_at, updated_at);
  // Read apart from the other fields because the lock arrives as a number: 1 locks the piece,
  // while 2 would leave it unlocked.
  FieldReader(context).Flag("is_locked", is_locked);
}

SignableEquipment::SignableEquipment(const Json& context) : OwnedEquipment(context) {
  // The member is `magic` but the key is `magic_attack`, so this pair is written out and chained
  // onto the macro's calls.
  VL_READ_FIELDS(context, slot_num, hp, st, attack, defense, magic_defense, fire, thunder, water, earth)
  ("magic_attack", magic);
}

user_equipment_weapon::user_equipment_weapon(const Json& context) : SignableEquipment(context) {
  VL_READ_FIELDS(context, weapon_id);
}

user_equipment_armor::user_equipment_armor(const Json& context) : SignableEquipment(context) {
  VL_READ_FIELDS(context, armor_id);
}

user_equipment_accessory::user_equipment_accessory(const Json& context) : OwnedEquipment(context) {
  VL_READ_FIELDS(context, accessory_id);
}

SetSign::SetSign(const Json& context) { VL_READ_FIELDS(context, user_id, slot_no, sign_id); }

user_equipment_weapon_sign::user_equipment_weapon_sign(const Json& context) : SetSign(context) {
  VL_READ_FIELDS(context, user_weapon_id);
}

user_equipment_armor_sign::user_equipment_armor_sign(const Json& context) : SetSign(context) {
  VL_READ_FIELDS(context, user_armor_id);
}

}  // namespace VL::API
