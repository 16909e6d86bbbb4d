/*
 * Manages the parties that an account sets up for guild battles: creating and changing them,
 * choosing their members by hand or by proposal, emptying them and disbanding them. A party is
 * named by its unit and its number within the unit, and has a side and a leader, which Edit must
 * set before the other handlers can work on it. Its contents are handled through ArenaParties,
 * which each handler creates for its own call.
 */
#include <algorithm>
#include <functional>
#include <set>

#include "master/MasterData.h"
#include "player/records/CharacterRecords.h"
#include "sandbox/server/ArenaParties.h"
#include "sandbox/server/Records.h"
#include "sandbox/server/Routes.h"

namespace VL::Sandbox {
namespace {

/// The emphases that the automatic choice of members offers, by their number.
enum class AutoType { BALANCE = 1, PHYSICAL = 2, MAGIC = 3, HP = 4 };

bool Contains(const std::vector<int>& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

// Only characters without a deck limit of their own, marked by a 0, can be members.
bool IsRegular(const Call& call, int characterId) {
  return call.master.Get("m_character", characterId).at("dynamis_deck_limit_id") == 0;
}

// A new party, or a new side or leader for one. Either change releases the members and skills: they were chosen for
// the old leader's limits and the old side's skills.
void Edit(Call& call) {
  ArenaParties parties(call);
  const int unitId = ArenaParties::CheckUnitId(call.request.Int("unit_id"));
  const int partyId = ArenaParties::CheckPartyId(call.request.Int("party_id"));
  const int role = call.request.Int("role");
  const int leader = call.request.Int("character_id");
  if (role != ArenaParties::FRONT && role != ArenaParties::BACK) Refuse("陣営が正しくありません。");
  parties.LimitsOf(leader);
  // The last argument asks for leaders; Set and SetAuto pass false to ask for members instead.
  if (Contains(parties.UsedElsewhere(unitId, partyId, true), leader))
    Refuse("このキャラクターは他のパーティのリーダーです。");

  // Nothing has been changed up to here, so a refusal above leaves an existing party as it was.
  Json* party = parties.FindParty(unitId, partyId);
  if (!party) {
    party = &call.account.Add(ArenaParties::PARTY_TABLE, {{"unit_id", unitId}, {"party_id", partyId}});
  } else if (party->at("role") != role || party->at("dynamis_character_id") != leader) {
    // Saving the same side and leader again does not come here and keeps the members. The contents
    // are sent only when they were released.
    parties.Release(unitId, partyId);
    parties.ReplyContents(unitId, partyId);
  }
  (*party)["role"] = role;
  (*party)["dynamis_character_id"] = leader;
  call.reply["user_gvg_party"] = *party;
  call.reply["user_gvg_unit"] = parties.Unit(unitId);
}

// Replaces all members at once, and only after every id has passed the checks, so a refusal leaves
// the old members in place. An empty list is refused; emptying a party is the task of DismissAll.
void Set(Call& call) {
  ArenaParties parties(call);
  const int unitId = call.request.Int("unit_id");
  const int partyId = call.request.Int("party_id");
  const Json& party = parties.Party(unitId, partyId);
  const std::vector<int> ids = call.request.Ints("character_ids");
  if (ids.empty()) Refuse("パーティにメンバーがいません。");
  if (std::ssize(ids) > parties.LimitsOf(party.at("dynamis_character_id")).regular) Refuse("メンバーが多すぎます。");
  // A set drops repeated ids: 4, 4, 9 becomes two entries against three, and the request is
  // refused.
  if (std::set(ids.begin(), ids.end()).size() != ids.size()) Refuse("この編成は登録できません。");
  const std::vector<int> taken = parties.UsedElsewhere(unitId, partyId, false);
  for (const int id : ids) {
    call.account.Get("user_character", {{"character_id", id}});
    if (!IsRegular(call, id)) Refuse("このキャラクターはレギュラーになれません。");
    if (Contains(taken, id)) Refuse("このキャラクターは他のパーティにいます。");
  }
  parties.SetMembers(unitId, partyId, ids);
  call.reply["user_gvg_party"] = parties.Party(unitId, partyId);
  parties.ReplyContents(unitId, partyId);
}

// The number by which SetAuto ranks a character, higher being better. BALANCE leaves the switch
// and is judged by overall power.
int Score(Call& call, AutoType type, int characterId) {
  const API::user_character character(call.account.Get("user_character", {{"character_id", characterId}}));
  const StructCharacter* row = call.master.Typed().GetCharacter_ID(characterId);
  switch (type) {
    case AutoType::PHYSICAL: return character.GetStrength(row);
    case AutoType::MAGIC: return character.GetMagic(row);
    case AutoType::HP: return MaxHp(call, characterId);
    case AutoType::BALANCE: break;
  }
  return Power(call, characterId);
}

// Only a proposal: the strongest free regular characters by the chosen emphasis, as many as the leader allows.
void SetAuto(Call& call) {
  ArenaParties parties(call);
  const int unitId = call.request.Int("unit_id");
  const int partyId = call.request.Int("party_id");
  const Json& party = parties.Party(unitId, partyId);
  const int type = call.request.Int("party_type");
  // Has to come before the cast to AutoType below; the bounds are the first and last number of
  // that enum and must grow with it.
  if (type < 1 || type > 4) Refuse("おまかせの種類が正しくありません。");
  const int limit = parties.LimitsOf(party.at("dynamis_character_id")).regular;
  const std::vector<int> taken = parties.UsedElsewhere(unitId, partyId, false);

  // Pairs of negated score and character id. An ascending sort thus puts the strongest first:
  // scores of 300 and 500 become -300 and -500, and the 500 leads. Equal scores keep the order of
  // the account's table.
  std::vector<std::pair<int, int>> ranking;
  // Goes through a copy, so nothing that Score does with the call can disturb the loop.
  for (const Json& character : Json(call.account.Table("user_character"))) {
    const int id = character.at("character_id");
    if (IsRegular(call, id) && !Contains(taken, id)) ranking.emplace_back(-Score(call, AutoType(type), id), id);
  }
  std::ranges::stable_sort(ranking, {}, &std::pair<int, int>::first);
  call.reply["character_ids"] = Json::array();
  // Fewer than the limit are proposed when not enough characters are free, and none at all leaves
  // the list empty. The party itself is not touched; the client has to send its choice to Set.
  for (size_t i = 0; i < std::min(ranking.size(), static_cast<size_t>(limit)); ++i) {
    call.reply["character_ids"].push_back(ranking[i].second);
  }
}

// The party stays with its side and leader.
void DismissAll(Call& call) {
  ArenaParties parties(call);
  const int unitId = call.request.Int("unit_id");
  const int partyId = call.request.Int("party_id");
  parties.Party(unitId, partyId);
  // Only the contents go. To remove the party as well, there is Disband.
  parties.Release(unitId, partyId);
  parties.ReplyContents(unitId, partyId);
}

void Disband(Call& call) {
  ArenaParties parties(call);
  const int unitId = ArenaParties::CheckUnitId(call.request.Int("unit_id"));
  const std::vector<int> ids = call.request.Ints("party_ids");
  if (ids.empty()) Refuse("解散するパーティを選んでください。");
  // Checks the whole list before the first removal. If the second of three parties is the selected
  // one, the request is refused and the first one still exists.
  for (const int partyId : ids) {
    parties.Party(unitId, partyId);
    if (parties.IsSelectedParty(unitId, partyId)) Refuse("選択中のパーティは解散できません。");
  }
  for (const int partyId : ids) parties.Remove(unitId, partyId);
}

const Routes ROUTES = {{"/guild_battle_party/edit", Edit},
                       {"/guild_battle_party/set", Set},
                       {"/guild_battle_party/set_auto", SetAuto},
                       {"/guild_battle_party/dismiss_all", DismissAll},
                       {"/guild_battle_party/disband", Disband}};

}  // namespace
}  // namespace VL::Sandbox
