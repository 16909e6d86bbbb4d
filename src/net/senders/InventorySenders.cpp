/*
 * Builds the requests that change or list what characters and the player hold: worn equipment,
 * ability panels, items and the equipment stock. Most of the care lies in the merges, since some
 * are plain StoreMerge names and others are built from the ids being sent. Lists go out as the
 * caller gives them; their lengths and order are not compared here.
 */
#include "net/APIManager.h"

namespace VL::API {

// The character id also goes into the merge, as Loadout(characterId), because the merge must know
// whose equipment it concerns; the equipment ids are only sent.
APIRequest& APIManager::SendCharacterEquipApi(int characterId, const Ids& userEquipmentIds) {
  return Call("/character/equip", {{"character_id", characterId}, {"user_equipment_ids", userEquipmentIds}},
              StoreMerge::Loadout(characterId));
}

APIRequest& APIManager::SendCharacterEquipOutApi(int characterId) {
  return Call("/character/equip_auto", {{"character_id", characterId}});
}

APIRequest& APIManager::SendAbilityPanelIndexApi(int characterId) {
  return Call("/ability_panel/index", {{"character_id", characterId}}, StoreMerge::AbilityBoard);
}

// The positions travel as two separate lists, xList and yList, so the caller has to build both in
// the same order.
APIRequest& APIManager::SendAbilityPanelOpenApi(int characterId, int panelId, const Ids& xList, const Ids& yList) {
  return Call("/ability_panel/open",
              {{"character_id", characterId}, {"panel_id", panelId}, {"x_list", xList}, {"y_list", yList}},
              StoreMerge::OpenedPanels);
}

APIRequest& APIManager::SendAbilityPanelUseApi(const Ids& itemIdList, const Ids& amountList, int targetId) {
  return Call("/ability_panel/use",
              {{"item_id_list", itemIdList}, {"amount_list", amountList}, {"target_id", targetId}},
              StoreMerge::ItemTarget);
}

APIRequest& APIManager::SendItemGetApi(const std::optional<std::string>& types) {
  return Call("/item/index", {{"types", types}});
}

// The keys item_id and amount are singular although both carry lists, unlike item_id_list and
// amount_list in SendAbilityPanelUseApi. The two methods share the ItemTarget merge all the same.
APIRequest& APIManager::SendItemUseApi(const Ids& itemIds, const Ids& amounts, int targetId) {
  return Call("/item/use", {{"item_id", itemIds}, {"amount", amounts}, {"target_id", targetId}},
              StoreMerge::ItemTarget);
}

// Takes a single equipment id and no category, and goes through CallWithoutPocket, unlike the
// other equipment methods here.
APIRequest& APIManager::SendEquipmentDecompositionApi(int userEquipmentId) {
  return CallWithoutPocket("/equipment/decomposition", {{"user_equipment_id", userEquipmentId}});
}

APIRequest& APIManager::SendEquipmentEnchantApi(int category, int userEquipmentId, const Ids& slotNoList,
                                                const Ids& signIdList) {
  return Call("/equipment/enchant", {{"category", category},
                                     {"user_equipment_id", userEquipmentId},
                                     {"slot_no_list", slotNoList},
                                     {"sign_id_list", signIdList}});
}

APIRequest& APIManager::SendEquipmentExtendPossessionApi(int category) {
  return Call("/equipment/extend_possession", {{"category", category}});
}

APIRequest& APIManager::SendEquipmentExtendSignSlotApi(int category, int userEquipmentId) {
  return Call("/equipment/extend_sign_slot", {{"category", category}, {"user_equipment_id", userEquipmentId}});
}

APIRequest& APIManager::SendEquipmentLockEquipmentApi(int category, int userEquipmentId, int status) {
  return Call("/equipment/lock_equipment",
              {{"category", category}, {"user_equipment_id", userEquipmentId}, {"status", status}});
}

APIRequest& APIManager::SendEquipmentRemoveSignApi(int category, int userEquipmentId, const Ids& slotNoList) {
  return Call("/equipment/remove_sign",
              {{"category", category}, {"user_equipment_id", userEquipmentId}, {"slot_no_list", slotNoList}});
}

// Each kind of equipment may be left out. The request gets the optionals as they are, while the
// merge gets plain lists, so a missing kind is told apart from an empty one in the request only.
APIRequest& APIManager::SendEquipmentSellApi(const std::optional<Ids>& userWeaponIds,
                                             const std::optional<Ids>& userArmorIds,
                                             const std::optional<Ids>& userAccessoryIds) {
  // Turns a missing list into an empty one for the merge. With weapons {5} and no armor or
  // accessories, SoldEquipment receives {5}, {} and {}.
  const auto orNone = [](const std::optional<Ids>& ids) { return ids.value_or(Ids{}); };
  return Call(
      "/equipment/sell",
      {{"user_weapon_ids", userWeaponIds}, {"user_armor_ids", userArmorIds}, {"user_accessory_ids", userAccessoryIds}},
      StoreMerge::SoldEquipment(orNone(userWeaponIds), orNone(userArmorIds), orNone(userAccessoryIds)));
}

APIRequest& APIManager::SendEquipmentUpgradeApi(int id, int baseUserEquipmentId) {
  return Call("/equipment/upgrade", {{"id", id}, {"base_user_equipment_id", baseUserEquipmentId}});
}

}  // namespace VL::API
