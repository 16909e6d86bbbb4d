/*
 * Edits quest parties, whose names and members are kept in separate tables. Setting, disbanding
 * and copying all work out a list of character ids and pass it to one function, which replaces the
 * party's member rows and puts the new ones in the reply. The order of that list is what decides
 * each member's category and slot. The automatic line-up is only computed and returned; the client
 * has to send it back through the set route for it to take effect.
 */
#include <algorithm>
#include <set>

#include "base/Strings.h"
#include "player/PartySlot.h"
#include "sandbox/server/Records.h"
#include "sandbox/server/Routes.h"

namespace VL::Sandbox {
namespace {

constexpr char MEMBERS[] = "user_quest_party_member";
constexpr std::size_t MAIN_SLOTS = 4;
constexpr std::size_t SUB_SLOTS = 2;
constexpr int MAX_NAME_LENGTH = 15;
/// Reaches the name popup, which then marks the text as refused.
constexpr int ERR_CODE_BAD_TEXT = 3;

// The field can be chosen because a copy request names two parties. The result refers to the
// stored row, so writing to it changes the account.
Json& Party(Call& call, const char* field = "party_id") {
  return call.account.Get("user_quest_party", {{"party_id", call.request.Int(field)}});
}

/// Main members first.
std::vector<int> LineUp(const Call& call, const Json& party) {
  std::vector<int> ids;
  // Nothing is sorted here: the order is that in which SetLineUp added the rows.
  for (const Json& member : SelectRows(call.account.Table(MEMBERS), {{"party_id", party.at("party_id")}})) {
    ids.push_back(member.at("character_id"));
  }
  return ids;
}

// The old rows are removed before the new ones are added, so a shorter line-up leaves no former
// members behind. An empty one is refused before anything is removed.
void SetLineUp(Call& call, const Json& party, const std::vector<int>& characterIds) {
  if (characterIds.empty()) Refuse("パーティにメンバーがいません。");
  const int partyId = party.at("party_id");
  RemoveRows(call.account.Table(MEMBERS), {{"party_id", partyId}});
  int place = 0;
  for (const int id : characterIds) {
    call.account.Get("user_character", {{"character_id", id}});
    // Places count from 1 across main and sub members alike; with four main members the first sub
    // member is place 5.
    ++place;
    call.account.Add(MEMBERS, {{"party_id", partyId},
                               {"category", PartySlot::Category(place)},
                               {"slot_no", PartySlot::SlotNo(place)},
                               {"character_id", id}});
  }
  call.reply["user_quest_member"] = SelectRows(call.account.Table(MEMBERS), {{"party_id", partyId}});
}

void Set(Call& call) {
  std::vector<int> lineUp = call.request.Ints("main_character_ids");
  const std::vector<int> sub = call.request.Ints("sub_character_ids");
  // Sub members need a full main row, because places are numbered straight through: with three
  // main members and one sub, the sub would land on place 4, a main slot.
  const bool fits = sub.empty() ? lineUp.size() <= MAIN_SLOTS : lineUp.size() == MAIN_SLOTS && sub.size() <= SUB_SLOTS;
  lineUp.insert(lineUp.end(), sub.begin(), sub.end());
  // A set drops duplicates, so a smaller size shows that a character was named twice.
  if (!fits || std::set(lineUp.begin(), lineUp.end()).size() != lineUp.size()) Refuse("この編成は登録できません。");
  SetLineUp(call, Party(call), lineUp);
}

// Only a proposal: nothing is stored.
void SetAuto(Call& call) {
  Party(call);
  std::vector<std::pair<int, int>> ranking;
  for (const Json& character : call.account.Table("user_character")) {
    const int id = character.at("character_id");
    if (call.master.Get("m_character", id).at("dynamis_deck_limit_id") != 0) ranking.emplace_back(Power(call, id), id);
  }
  // Strongest first; at equal power the higher id comes first.
  std::ranges::sort(ranking, std::greater());
  call.reply["main_character_ids"] = Json::array();
  call.reply["sub_character_ids"] = Json::array();
  // Five candidates give four main members and one sub; with none, both lists stay empty.
  for (std::size_t i = 0; i < std::min(ranking.size(), MAIN_SLOTS + SUB_SLOTS); ++i) {
    call.reply[i < MAIN_SLOTS ? "main_character_ids" : "sub_character_ids"].push_back(ranking[i].second);
  }
}

void Edit(Call& call) {
  const std::string& name = call.request.Text("name");
  if (name.find_first_of("<>") != std::string::npos) Refuse("", ResponseStatus::SUCCESS, ERR_CODE_BAD_TEXT);
  if (Strings::Trim(name).empty() || Strings::Utf16Length(name) > MAX_NAME_LENGTH) Refuse("この名前は使えません。");
  Party(call)["name"] = name;
  call.reply["user_quest_party"] = Party(call);
}

void Disband(Call& call) {
  std::vector<int> lineUp = LineUp(call, Party(call));
  // Only the first member stays, since a party cannot be stored empty.
  if (lineUp.size() > 1) lineUp.resize(1);
  SetLineUp(call, Party(call), lineUp);
}

void Copy(Call& call) {
  const Json& target = Party(call, "party_id_2");
  // The source ids are gathered into a list of their own before the target's rows are removed, so
  // copying a party onto itself keeps its members.
  SetLineUp(call, target, LineUp(call, Party(call, "party_id_1")));
  // Only members are copied; the target keeps its own name.
  call.reply["user_quest_party"] = target;
}

const Routes ROUTES = {{"/quest_party/set", Set},
                       {"/quest_party/set_auto", SetAuto},
                       {"/quest_party/edit", Edit},
                       {"/quest_party/disband", Disband},
                       {"/quest_party/copy", Copy}};

}  // namespace
}  // namespace VL::Sandbox
