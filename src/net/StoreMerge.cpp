/*
 * Carries the records of a reply over into the player's store. Records is the common part, which
 * upserts the known tables, and nearly all the other merges call it. An upsert takes no rows away,
 * so merges whose reply replaces rows erase the old ones first; in the opposite order they would
 * erase the new ones too. The functions that return a Merge bind ids from the request, for use
 * when the reply arrives.
 */
#include "net/StoreMerge.h"

#include <algorithm>
#include <stdexcept>

#include "base/DictionaryExtension.h"
#include "player/UserDataManager.h"

namespace VL::API::StoreMerge {
namespace {

UserDataManager& Player() { return UserDataManager::Inst(); }

template <class T>
void UpsertIfPresent(const Json& reply, std::string_view key = T::NAME) {
  // A table that the reply leaves out or sends empty stays as it is in the store. Past this line
  // FindValue has something to point to.
  if (IsEmpty(reply, key)) return;
  // The server may send a single record as a map and several as a list.
  if (FindValue(reply, key)->is_object()) {
    Player().Upsert<T>(reply, key);
  } else {
    Player().UpsertArray<T>(reply, key);
  }
}

template <class T>
void SetIfPresent(const Json& reply, std::string_view key) {
  if (!IsEmpty(reply, key)) Player().Set<T>(reply, key);
}

void SetStatusIfPresent(const Json& reply, std::string_view key) {
  // Anything but a map is passed over, and then the header is not refreshed either.
  if (!SafeLoad<JsonMap>(reply, key)) return;
  Player().Set<user_status>(reply, key);
  Player().RefreshHeader();
}

void RemoveGvgPartyContents(int unitId, int partyId) {
  Player().remove_user_gvg_party_member(unitId, partyId);
  Player().remove_user_gvg_party_active_skill(unitId, partyId);
  Player().remove_user_gvg_party_passive_skill(unitId, partyId);
}

}  // namespace

// The merge for a reply that is to leave the store unchanged.
void Nothing(const Json&) {}

void Records(const Json& reply) {
// Makes one UpsertIfPresent call for each table in the list, with the table's own name as the key,
// so a table added to the list is merged here without further code.
#define VL_UPSERT_TABLE(name) UpsertIfPresent<name>(reply);
  VL_LOADED_PLAYER_TABLES(VL_UPSERT_TABLE)
#undef VL_UPSERT_TABLE
  // The party organisers' replies have keys of their own for these.
  UpsertIfPresent<user_quest_party_member>(reply, "user_quest_member");
  UpsertIfPresent<user_gvg_party_active_skill>(reply, "user_gvg_active_skill");
  UpsertIfPresent<user_gvg_party_passive_skill>(reply, "user_gvg_passive_skill");
  SetStatusIfPresent(reply, "user_status");
}

void QuestRecords(const Json& reply) {
  Records(reply);
  if (const auto chapters = SafeLoad<JsonList>(reply, "chapter_list")) Player().SetChapterList(*chapters);
  if (const auto stones = SafeLoad<JsonList>(reply, "user_memory_stone")) Player().SetQuestMemoryStone(*stones);
  SetIfPresent<user_item>(reply, "user_item_quest");

  OrderedMap<int, int> clearCounts;
  for (const Json& quest : SafeLoad<JsonList>(reply, "clear_count_list")) {
    // A quest that is listed twice keeps the later count.
    clearCounts[SafeLoad<int>(quest, "quest_id")] = SafeLoad<int>(quest, "clear_count");
  }
  Player().SetClearQuestClearCountData(clearCounts);
}

void QuestMenu(const Json& reply) {
  QuestRecords(reply);
  // Set without a test, whereas QuestStart refuses a reply that has no progress.
  Player().SetUserQuestProgress(SafeLoad<Json>(reply, "user_quest_progress"));
}

void QuestStart(const Json& reply) {
  // Tested before anything is merged, so a refused reply leaves the store untouched.
  if (IsEmpty(reply, "user_quest_progress")) throw std::runtime_error("the reply has no quest in progress");
  Records(reply);
  Player().SetUserQuestProgress(SafeLoad<Json>(reply, "user_quest_progress"));
}

// The returned merge takes the reply by value, so the characters are cut from its own copy and the
// caller's reply stays whole. The characters in the store keep their present state.
Merge ExceptCharacters(Merge merge) {
  return [merge = std::move(merge)](Json reply) {
    reply.erase(std::string(user_character::NAME));
    merge(reply);
  };
}

Merge Loadout(int characterId) {
  return [characterId](const Json& reply) {
    // The list stands for all that the character wears. If the store links pieces A and B to it
    // and the reply lists A alone, B has to go. A reply without the list changes no links.
    if (SafeLoad<JsonList>(reply, "user_character_equipment")) {
      std::erase_if(Player()._user_character_equipment,
                    [&](const auto& link) { return link->character_id == characterId; });
    }
    Records(reply);
  };
}

void AbilityBoard(const Json& reply) {
  Records(reply);
  Player().SetAbilityPanel(*SafeLoad<JsonList>(reply, "user_character_ability_panel"));
  SetIfPresent<user_item>(reply, "user_item_ability_panel");
}

void OpenedPanels(const Json& reply) {
  Records(reply);
  // Applied in this order, so adj_panels has the last word on a panel that is in both lists.
  for (const char* key : {"user_character_ability_panel", "adj_panels"}) {
    Player().UpdateAbilityPanel(*SafeLoad<JsonList>(reply, key));
  }
}

void ItemTarget(const Json& reply) {
  Records(reply);
  const auto target = SafeLoad<JsonMap>(reply, "target");
  // The key "target" can hold either a character or the player's status, and the fields inside
  // tell which: {"character_id": 5} goes to the characters, a map with "max_ap" to the status.
  if (target->contains("character_id")) Player().Upsert<user_character>(reply, "target");
  if (target->contains("max_ap")) SetStatusIfPresent(reply, "target");
}

void Expeditions(const Json& reply) {
  Records(reply);
  SetIfPresent<user_expedition>(reply, "expeditions");
  Player().SetExpeditionParty(reply, "parties");
}

Merge GvgUnitSelected(int unitId, int partyId) {
  return [unitId, partyId](const Json& reply) {
    // Comes before the loop, so that units new in this reply are marked too and the choice made
    // here overrides what the reply says.
    Records(reply);
    for (const auto& unit : Player()._user_gvg_unit) {
      // With units 1, 2 and 3 and unitId 2, the flags become 0, 1, 0. The party id is written to
      // all of them.
      unit->is_select = unit->unit_id == unitId ? 1 : 0;
      unit->selected_party_id = partyId;
    }
  };
}

Merge GvgUnitReplaced(int unitId) {
  return [unitId](const Json& reply) {
    // Matches rows by unit alone, so all parties of the unit go, with their members and skills,
    // and it is left with what the reply brings.
    const auto ofUnit = [unitId](const auto& row) { return row->unit_id == unitId; };
    std::erase_if(Player()._user_gvg_party, ofUnit);
    std::erase_if(Player()._user_gvg_party_member, ofUnit);
    std::erase_if(Player()._user_gvg_party_active_skill, ofUnit);
    std::erase_if(Player()._user_gvg_party_passive_skill, ofUnit);
    Records(reply);
  };
}

Merge GvgPartyContents(int unitId, int partyId) {
  return [unitId, partyId](const Json& reply) {
    // Each kind is cleared only if the reply has a list for it, so a reply with members alone
    // leaves the party's skills in place.
    if (SafeLoad<JsonList>(reply, "user_gvg_party_member")) Player().remove_user_gvg_party_member(unitId, partyId);
    if (SafeLoad<JsonList>(reply, "user_gvg_active_skill")) {
      Player().remove_user_gvg_party_active_skill(unitId, partyId);
    }
    if (SafeLoad<JsonList>(reply, "user_gvg_passive_skill")) {
      Player().remove_user_gvg_party_passive_skill(unitId, partyId);
    }
    Records(reply);
  };
}

Merge GvgPartySkills(int unitId, int partyId, bool isActive) {
  return [unitId, partyId, isActive](const Json& reply) {
    // Clears the chosen kind whatever the reply holds, unlike GvgPartyContents. If no skills come
    // back, the party ends up without any of that kind.
    if (isActive) {
      Player().remove_user_gvg_party_active_skill(unitId, partyId);
    } else {
      Player().remove_user_gvg_party_passive_skill(unitId, partyId);
    }
    Records(reply);
  };
}

Merge GvgPartyReleased(int unitId, int partyId) {
  return [unitId, partyId](const Json& reply) {
    // Empties the party but leaves its own record, which GvgPartiesRemoved takes away as well.
    RemoveGvgPartyContents(unitId, partyId);
    Records(reply);
  };
}

Merge GvgPartiesRemoved(int unitId, std::vector<int> partyIds) {
  // The list is moved into the merge, because the merge may run after the caller's list is gone.
  return [unitId, partyIds = std::move(partyIds)](const Json& reply) {
    for (const int partyId : partyIds) {
      Player().remove_user_gvg_party(unitId, partyId);
      RemoveGvgPartyContents(unitId, partyId);
    }
    Records(reply);
  };
}

void GachaPage(const Json& reply) {
  Records(reply);
  SetIfPresent<user_item>(reply, "user_item");
}

Merge SoldEquipment(std::vector<int> weaponIds, std::vector<int> armorIds, std::vector<int> accessoryIds) {
  return [weaponIds = std::move(weaponIds), armorIds = std::move(armorIds),
          accessoryIds = std::move(accessoryIds)](const Json& reply) {
    UserDataManager& store = Player();
    const auto drop = [](auto& records, const std::vector<int>& ids) {
      // An id that matches no record is passed over, and an empty list drops nothing.
      std::erase_if(records, [&](const auto& piece) { return std::ranges::count(ids, piece->id) > 0; });
    };
    drop(store._user_equipment_weapon, weaponIds);
    drop(store._user_equipment_armor, armorIds);
    drop(store._user_equipment_accessory, accessoryIds);
    // Signs are records of their own that name their weapon, so they would outlive a sold one.
    // Weapon 8 takes with it the signs whose user_weapon_id is 8; armor is treated alike.
    std::erase_if(store._user_equipment_weapon_sign,
                  [&](const auto& sign) { return std::ranges::count(weaponIds, sign->user_weapon_id) > 0; });
    std::erase_if(store._user_equipment_armor_sign,
                  [&](const auto& sign) { return std::ranges::count(armorIds, sign->user_armor_id) > 0; });
    Records(reply);
  };
}

}  // namespace VL::API::StoreMerge
