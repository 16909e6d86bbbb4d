#include "base/Strings.h"
#include "sandbox/server/ArenaParties.h"
#include "sandbox/server/Routes.h"

namespace VL::Sandbox {
namespace {

constexpr int MAX_NAME_LENGTH = 15;
/// Reaches the name popup, which then marks the text as refused.
constexpr int ERR_CODE_BAD_TEXT = 3;

// The unit's party is the one the player brings to the arena; every other unit stops being chosen.
void Select(Call& call) {
  ArenaParties parties(call);
  const int unitId = call.request.Int("unit_id");
  const int partyId = call.request.Int("party_id");
  const Json& party = parties.Party(unitId, partyId);
  if (party.at("dynamis_character_id") == 0) Refuse("リーダーのいないパーティは選択できません。");
  parties.Unit(unitId);
  for (Json& unit : call.account.Table(ArenaParties::UNIT_TABLE)) {
    unit["is_select"] = unit.at("unit_id") == unitId ? 1 : 0;
    unit["selected_party_id"] = partyId;
  }
}

void Edit(Call& call) {
  const std::string& name = call.request.Text("name");
  if (name.find_first_of("<>") != std::string::npos) Refuse("", ResponseStatus::SUCCESS, ERR_CODE_BAD_TEXT);
  if (Strings::Trim(name).empty() || Strings::Utf16Length(name) > MAX_NAME_LENGTH) Refuse("この名前は使えません。");
  Json& unit = ArenaParties(call).Unit(call.request.Int("unit_id"));
  unit["name"] = name;
  call.reply["user_gvg_unit"] = unit;
}

// The second unit becomes a copy of the first: its own parties go, and the first one's parties, members and skills
// take their places. The name stays.
void Copy(Call& call) {
  ArenaParties parties(call);
  const int from = ArenaParties::CheckUnitId(call.request.Int("unit_id_1"));
  const int to = ArenaParties::CheckUnitId(call.request.Int("unit_id_2"));
  if (from == to) Refuse("同じユニットにはコピーできません。");
  if (!parties.FindUnit(from)) Refuse("コピーするユニットがありません。");
  if (parties.Unit(to).at("is_select") == 1) Refuse("選択中PARTYがある場合コピー出来ません。");

  for (int partyId = 1; partyId <= ArenaParties::PARTIES; ++partyId) parties.Remove(to, partyId);
  for (const char* table : {ArenaParties::PARTY_TABLE, ArenaParties::MEMBER_TABLE, ArenaParties::ACTIVE_SKILL_TABLE,
                            ArenaParties::PASSIVE_SKILL_TABLE}) {
    for (Json row : SelectRows(call.account.Table(table), {{"unit_id", from}})) {
      row["unit_id"] = to;
      call.account.Table(table).push_back(std::move(row));
    }
  }

  call.reply["user_gvg_unit"] = parties.Unit(to);
  Json copied = Json::array();
  for (const Json& party : call.account.Table(ArenaParties::PARTY_TABLE)) {
    if (party.at("unit_id") == to) copied.push_back(party);
  }
  call.reply["user_gvg_party"] = copied;
  for (const auto& [table, key] : {std::pair{ArenaParties::MEMBER_TABLE, ArenaParties::MEMBER_TABLE},
                                   std::pair{ArenaParties::ACTIVE_SKILL_TABLE, ArenaParties::ACTIVE_SKILL_KEY},
                                   std::pair{ArenaParties::PASSIVE_SKILL_TABLE, ArenaParties::PASSIVE_SKILL_KEY}}) {
    call.reply[key] = SelectRows(call.account.Table(table), {{"unit_id", to}});
  }
}

const Routes ROUTES = {
    {"/guild_battle_unit/select", Select}, {"/guild_battle_unit/edit", Edit}, {"/guild_battle_unit/copy", Copy}};

}  // namespace
}  // namespace VL::Sandbox
