/*
 * Copies the mirrored tables of an account into a reply, either whole or as the difference between
 * two states. For the difference, rows are gathered into groups, and a group whose rows differ in
 * any way is sent with all its present rows. Both ways walk TABLES, so a table has to be listed
 * there to reach the client.
 */
#include "sandbox/server/StoreTables.h"

#include <map>
#include <string>
#include <vector>

namespace VL::Sandbox::StoreTables {
namespace {

struct Table {
  const char* name;
  /// The client replaces all rows that agree in these columns at once, so they travel together.
  std::vector<const char*> group{};
  /// The key of its changed rows, where that is not the name.
  const char* changesKey = name;
};

const Table TABLES[] = {
    {"user_character"},
    {"user_character_skill"},
    {"user_character_skill_gvg"},
    {"user_character_skill_gvg_passive"},
    {"user_quest_party"},
    {"user_quest_party_member", {"party_id"}, "user_quest_member"},
    {"user_gvg_unit"},
    {"user_gvg_party"},
    {"user_gvg_party_member", {"unit_id", "party_id"}},
    {"user_gvg_party_active_skill", {"unit_id", "party_id"}, "user_gvg_active_skill"},
    {"user_gvg_party_passive_skill", {"unit_id", "party_id"}, "user_gvg_passive_skill"},
    {"user_character_equipment", {"character_id"}},
    {"user_equipment_armor"},
    {"user_equipment_weapon"},
    {"user_equipment_accessory"},
    {"user_equipment_armor_sign"},
    {"user_equipment_weapon_sign"},
    {"user_stamp"},
    {"user_phrase"},
};

/// A row of a table without groups is a group of its own.
std::string GroupOf(const Table& table, const Json& row) {
  // The whole row is the key, so a change in any column makes a group that the old state lacks.
  if (table.group.empty()) return row.dump();
  std::string group;
  // The comma keeps the numbers apart: 1 and 12 give "1,12,", while 11 and 2 give "11,2,".
  for (const char* column : table.group) group += row.at(column).dump() + ",";
  return group;
}

std::map<std::string, Json> Grouped(const Table& table, const Json& rows) {
  std::map<std::string, Json> groups;
  for (const Json& row : rows) groups[GroupOf(table, row)].push_back(row);
  return groups;
}

Json ChangedRows(const Table& table, const Json& before, const Json& after) {
  Json changed = Json::array();
  if (before == after) return changed;
  auto oldGroups = Grouped(table, before);
  auto newGroups = Grouped(table, after);
  // Walks the new state alone. A removed row shows through the rows left in its group, and a group
  // with none left adds nothing.
  for (const Json& row : after) {
    const std::string group = GroupOf(table, row);
    // A group missing from the old state reads as null here, which differs from any list of rows.
    // If one member of a party of four is replaced, all four rows are sent.
    if (oldGroups[group] != newGroups[group]) changed.push_back(row);
  }
  return changed;
}

}  // namespace

void AddAll(Json& reply, const Account& account) {
  reply["user_status"] = account.Status();
  // Sent under the table's own name even where changes have another key: "user_quest_party_member"
  // here, "user_quest_member" in AddChanges.
  for (const Table& table : TABLES) reply[table.name] = account.Table(table.name);
}

void AddChanges(Json& reply, const Account& before, const Account& after) {
  // Unlike the assignments in AddAll, emplace leaves a key alone that the handler has already put
  // into the reply.
  if (before.Status() != after.Status()) reply.emplace("user_status", Json(after.Status()));
  for (const Table& table : TABLES) {
    Json changed = ChangedRows(table, before.Table(table.name), after.Table(table.name));
    if (!changed.empty()) reply.emplace(table.changesKey, std::move(changed));
  }
}

}  // namespace VL::Sandbox::StoreTables
