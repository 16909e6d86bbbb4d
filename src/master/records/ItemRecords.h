#pragma once

#include "master/records/MasterRecord.h"

namespace VL {

// clang-format off

// A weapon.
VL_MASTER_RECORD(StructEquipmentWeapon,
  (int, id)
  (int, illust_id)  // 0 marks the default weapon of its category
  (int, category)  // EWeaponType
  (int, rarity)
  (MasterText, name)
  (MasterText, description)
  (int, attack)
  (int, magic_attack)
  (int, element)  // ECharacterStatus
  (int, element_value)
  (int, equipment_bonus_id)
  (int, first_sign_num)  // rune slots when new
  (int, max_sign_num)
  (int, price)
  (int, sale_price)
  (int, box_rank)
);

// A piece of armour.
VL_MASTER_RECORD(StructEquipmentArmor,
  (int, id)
  (int, illust_id)
  (int, rarity)
  (MasterText, name)
  (MasterText, description)
  (int, defense)
  (int, magic_defense)
  (int, element)  // ECharacterStatus
  (int, element_value)
  (int, equipment_bonus_id)
  (int, first_sign_num)
  (int, max_sign_num)
  (int, price)
  (int, sale_price)
  (int, box_rank)
  (int, sex_cap)  // ESex
);

// An accessory.
VL_MASTER_RECORD(StructEquipmentAccessory,
  (int, id)
  (int, illust_id)
  (int, rarity)
  (MasterText, name)
  (MasterText, description)
  (int, hp)
  (int, st)
  (int, attack)
  (int, defense)
  (int, magic_attack)
  (int, magic_defense)
  (int, element_1)  // ECharacterStatus
  (int, element_value_1)
  (int, element_2)
  (int, element_value_2)
  (int, price)
  (int, sale_price)
  (int, box_rank)
  (int, sex_cap)  // ESex
  (int, overlap_cap)  // 1: a character may wear only one
);

// What a weapon or armour adds for some of its wearers.
VL_MASTER_RECORD(StructEquipmentBonus,
  (int, equipment_bonus_id)
  (int, equipment_position)
  (int, no)
  (MasterText, description)
  (int, equipment_bonus_category)  // EEquipmentTarget
  (int, equipment_bonus_value)
  (int, lv_cap)  // the lowest level that gets the bonus
  (int, hp)
  (int, st)
  (int, attack)
  (int, defense)
  (int, magic_attack)
  (int, magic_defense)
  (int, element)
  (int, element_value)
);

// A recipe of the blacksmith.
VL_MASTER_RECORD(StructEquipmentMake,
  (int, id)
  (int, equipment_position)  // EEquipmentType
  (int, group_no)
  (int, step)
  (int, equipment_id)  // the result
  (int, base_equipment_id)
  (int, price)
  (int, release_type)
  (int, release_id)
);

// A material that a recipe consumes.
VL_MASTER_RECORD(StructEquipmentMaterial,
  (int, equipment_make_id)
  (int, no)
  (int, material_id)
  (int, material_num)
);

// An ordinary item.
VL_MASTER_RECORD(StructItem,
  (int, id)
  (int, illust_id)
  (int, category)  // EItemCategory
  (MasterText, name)
  (MasterText, description)
  (int, type)  // EItemEffect
  (int, value)
  (int, max_num)  // how many a party may take into a quest
  (int, price)
  (int, box_rank)
  (MasterText, begin_at)
  (MasterText, end_at)
);

// A material.
VL_MASTER_RECORD(StructItemMaterial,
  (int, id)
  (int, illust_id)
  (int, rarity)
  (MasterText, name)
  (MasterText, description)
  (int, price)
  (int, sale_price)
  (int, box_rank)
);

// A rune.
VL_MASTER_RECORD(StructItemSign,
  (int, id)
  (int, illust_id)
  (int, rarity)
  (MasterText, name)
  (MasterText, description)
  (int, character_status_1)  // ECharacterStatus
  (int, value_1)
  (int, character_status_2)
  (int, value_2)
  (int, price)  // the cost of setting it
  (int, box_rank)
  (int, over_lap_cap)  // 1: a piece may hold only one
);

// An item that gives ability points.
VL_MASTER_RECORD(StructItemAbilityPanel,
  (int, id)
  (int, illust_id)
  (int, type)
  (int, rarity)
  (int, type_value)
  (MasterText, name)
  (MasterText, description)
  (int, value)
  (int, box_rank)
);

// An item that strengthens a guild's guardian.
VL_MASTER_RECORD(StructItemGuildGuardian,
  (int, id)
  (int, illust_id)
  (MasterText, name)
  (MasterText, description)
  (int, guardian_status)  // EGuardianStatus
  (int, value)
);

// clang-format on

}  // namespace VL
