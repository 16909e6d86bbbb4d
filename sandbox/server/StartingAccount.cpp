/*
 * Replaces the shorthand of a starting account by full records, using the same granting functions
 * that rewards use and then adjusting the rows they made. Characters, equipment and items are
 * expanded first, then the expedition and arena parties, and the quest parties last. Each helper
 * handles one entry of a list and writes straight into the account of the call.
 */
#include "sandbox/server/StartingAccount.h"

#include "base/DictionaryExtension.h"
#include "base/Strings.h"
#include "player/PartySlot.h"
#include "sandbox/server/ArenaParties.h"
#include "sandbox/server/ExpeditionParties.h"
#include "sandbox/server/Records.h"
#include "sandbox/server/Rewards.h"

namespace VL::Sandbox {
namespace {

constexpr int QUEST_PARTIES = 6;
constexpr std::pair<const char*, EItemCategory> EQUIPMENT_KEYS[] = {
    {"weapon", EItemCategory::EQUIPMENT_WEAPON},
    {"armor", EItemCategory::EQUIPMENT_ARMOR},
    {"accessory", EItemCategory::EQUIPMENT_ACCESSORY},
};

void AddStartingCharacter(Call& call, const Json& entry) {
  const int id = entry.at("id");
  Grant(call, {EItemCategory::CHARACTER, id});
  // Grant has to come first, as it makes the row that is fetched and filled in here.
  Json& character = call.account.Get("user_character", {{"character_id", id}});
  character["rank"] = entry.value("rank", 0);
  character["app"] = entry.value("app", 0);
  // The level is reached by adding the experience it takes, not by writing "lv", and "exp" comes
  // on top of that. Without either field the character starts at level 1.
  AddExperience(call, id, ExperienceFor(call, id, entry.value("lv", 1)) + entry.value("exp", 0));
}

void AddStartingPiece(Call& call, const EquipmentKind& kind, int masterId, const Json& entry) {
  Grant(call, {kind.category, masterId});
  // Takes the last row of the table for the one just granted, so nothing may be added to it in
  // between.
  Json& piece = call.account.Table(kind.table).back();
  const int id = piece.at("id");
  piece["is_locked"] = entry.value("is_locked", 0);
  // A minute apart, so that the order of acquisition shows in the lists.
  piece["created_at"] = piece["updated_at"] = call.now.AddDays(-7).AddMinutes(id).ToString();

  const auto signs = SafeLoad<std::vector<int>>(entry, "signs");
  // Makes room for the listed signs but never takes slots away: a piece with one slot and three
  // signs gets three, a piece with four keeps four.
  if (!signs.empty()) piece["slot_num"] = std::max(piece.at("slot_num").get<int>(), static_cast<int>(signs.size()));
  int slotNo = 0;
  for (const int signId : signs) SetSign(call, kind.type, id, ++slotNo, signId);

  // A missing "worn_by" and 0 both mean that nobody wears the piece.
  if (const int wearer = entry.value("worn_by", 0)) {
    const Json worn = SelectRows(call.account.Table("user_character_equipment"),
                                 {{"character_id", wearer}, {"category", ToInt(kind.type)}});
    // The next position after those the wearer has filled with this type: with one accessory on,
    // the new one goes to 2.
    Equip(call, wearer, kind.type, static_cast<int>(worn.size()) + 1, id);
  }
}

// One entry may list several pieces of several kinds, and its other fields hold for each of them:
// {"weapon": [5, 6], "is_locked": 1} gives two locked weapons.
void AddStartingEquipment(Call& call, const Json& entry) {
  for (const auto& [key, category] : EQUIPMENT_KEYS) {
    for (const int masterId : SafeLoad<std::vector<int>>(entry, key)) {
      AddStartingPiece(call, EquipmentKind::Of(category), masterId, entry);
    }
  }
}

void AddStartingItems(Call& call, const Json& entry) {
  // The keys of a JSON object are text, hence the parsing: {"12": 5} grants five of item 12 in the
  // entry's category.
  for (const auto& [id, amount] : entry.at("amounts").items()) {
    Grant(call, {entry.at("category"), Strings::ParseInt(id), amount});
  }
}

void AddParty(Call& call, int partyId, const Json& entry) {
  const std::string name = entry.value("name", fmt::format("パーティ{}", partyId));
  call.account.Add("user_quest_party", {{"party_id", partyId}, {"name", name}, {"is_select", partyId == 1 ? 1 : 0}});
  for (const auto& [key, category] : {std::pair("main", PartySlot::MAIN), std::pair("sub", PartySlot::SUB)}) {
    // Starts again for "main" and for "sub", so each has slots from 1 in the order of its list.
    int slotNo = 0;
    for (const int characterId : SafeLoad<std::vector<int>>(entry, key)) {
      call.account.Add(
          "user_quest_party_member",
          {{"party_id", partyId}, {"category", category}, {"slot_no", ++slotNo}, {"character_id", characterId}});
    }
  }
}

}  // namespace

void ExpandStartingAccount(Call& call) {
  for (const Json& entry : call.account.Take("start_characters")) AddStartingCharacter(call, entry);
  for (const Json& entry : call.account.Take("start_equipment")) AddStartingEquipment(call, entry);
  for (const Json& entry : call.account.Take("start_items")) AddStartingItems(call, entry);
  MarkExpeditionMembers(call);
  ArenaParties(call).ExpandStartingUnits();

  Json parties = call.account.Take("start_parties");
  // Without the list no quest party is made, whereas an empty or short one is filled up with
  // unnamed, empty parties to QUEST_PARTIES. A longer list is kept whole.
  if (parties.is_null()) return;
  while (parties.size() < QUEST_PARTIES) parties.push_back(Json::object());
  int partyId = 0;
  for (const Json& entry : parties) AddParty(call, ++partyId, entry);
}

}  // namespace VL::Sandbox
