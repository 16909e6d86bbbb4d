/*
 * Runs the expeditions on two stores in the account: the records of the maps with their open
 * squares, and the parties by number. Starting writes a party with its time of return and its
 * power; fetching the result turns that power into progress and rewards, while calling the party
 * back gives neither. A party stays in the store after its return, marked as received, until the
 * next start replaces it. Each character also carries a mark for being away, which must change
 * along with the party. At the end stand two functions for other code, one to shorten a journey
 * and one to set those marks again.
 */
#include <fmt/format.h>
#include <algorithm>
#include <map>
#include <set>

#include "base/Strings.h"
#include "master/ExStructs.h"
#include "master/MasterData.h"
#include "player/records/CharacterRecords.h"
#include "sandbox/server/ExpeditionParties.h"
#include "sandbox/server/Records.h"
#include "sandbox/server/RelativeTime.h"
#include "sandbox/server/Rewards.h"
#include "sandbox/server/Routes.h"

// Expeditions: a party goes to a square of a map for some hours, and brings back experience, things, and progress on
// the square. A complete square opens its neighbours.
namespace VL::Sandbox {
namespace {

constexpr char EXPEDITIONS[] = "expeditions";
constexpr char PARTIES[] = "expedition_parties";
constexpr int MAX_PARTIES = 3;
// Together with the extra slots, which cost gold at each start, a party has room for at most
// eight.
constexpr int REGULAR_SLOTS = 5;
constexpr int MAX_EXTRA_SLOTS = 3;
constexpr int PARTY_PRICE = 1500;
constexpr int START_POINT = 2;
// The hours that may be chosen on a complete square. Before that, the square has a fixed time of
// its own.
constexpr int TERMS[] = {2, 4, 6, 8};

// An object with the party's number as text for its key. It is created on first use, so callers
// can index it at once.
Json& Parties(Call& call) {
  Json& parties = call.account[PARTIES];
  if (!parties.is_object()) parties = Json::object();
  return parties;
}

// Null for a party that has never been sent out. The pointer leads into the account itself, so a
// change made through it is kept.
Json* PartyOf(Call& call, int partyId) {
  Json& parties = Parties(call);
  const std::string key = std::to_string(partyId);
  return parties.contains(key) ? &parties[key] : nullptr;
}

// Empty for a party that has been received or called back, since both set `end_at` to null.
std::optional<DateTime> EndOf(const Json& party) {
  const Json& end = party.value("end_at", Json());
  if (!end.is_string()) return std::nullopt;
  return DateTime::Parse(end.get<std::string>());
}

// True from the start until the result is fetched or the party is called back, even if its time is
// long up. A party without the mark counts as received.
bool IsAway(const Json& party) { return party.value("is_received", 1) == 0 && EndOf(party).has_value(); }

// The narrower question: is its time still running? At the very moment of `end_at` the party is
// back, so its result can be fetched and it can no longer be called back.
bool IsOnTheWay(const Call& call, const Json& party) {
  const auto end = EndOf(party);
  return IsAway(party) && end && *end > call.now;
}

std::vector<int> MembersOf(const Json& party) {
  std::vector<int> ids;
  for (const Json& member : party.value("members", Json::array())) ids.push_back(member.at("character_id"));
  return ids;
}

// The mark is what `Wearer` in EquipmentRoutes.cpp reads to refuse changes of equipment.
// Characters whom the account does not have are passed over.
void SetAway(Call& call, const std::vector<int>& members, bool isAway) {
  for (const int id : members) {
    if (Json* character = call.account.Find("user_character", {{"character_id", id}})) {
      (*character)["is_in_expedition"] = isAway ? 1 : 0;
    }
  }
}

const StructExpedition& ExpeditionRow(const Call& call, int id) {
  const StructExpedition* row = call.master.Typed().GetExpedition_ID(id);
  // An unknown ID is turned away by the first half, before its row is looked up for the opening
  // times.
  if (!row || !call.IsOpen(call.master.Get("m_expedition", id))) Refuse("この遠征は開催されていません。");
  return *row;
}

/// A square that exists on the map: it has patterns.
bool IsOnMap(const Call& call, int expeditionId, int x, int y) {
  return !ExStructExpeditionSquare::GetPatternID(call.master.Typed().GetExpeditionSquare_ID(expeditionId), x, y)
              .empty();
}

// Does nothing for a place off the map or a square that is already open, so progress made there is
// not reset when a neighbour is completed later.
void OpenSquare(const Call& call, Json& record, int x, int y) {
  if (!IsOnMap(call, record.at("id"), x, y)) return;
  for (const Json& square : record.at("squares")) {
    if (square.at("x") == x && square.at("y") == y) return;
  }
  record["squares"].push_back({{"x", x}, {"y", y}, {"progress", 0}});
}

void OpenAround(const Call& call, Json& record, int x, int y) {
  // The square itself and the four beside it, not the diagonal ones: (3, 3) opens (3, 3), (4, 3),
  // (2, 3), (3, 4) and (3, 2).
  for (const auto [dx, dy] : {std::pair{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
    OpenSquare(call, record, x + dx, y + dy);
  }
}

/// The player's record of an expedition, begun at its start square on the first visit.
Json& RecordOf(Call& call, int expeditionId) {
  Json& records = call.account[EXPEDITIONS];
  if (!records.is_array()) records = Json::array();
  for (Json& record : records) {
    if (record.at("id") == expeditionId) return record;
  }
  Json record = {{"id", expeditionId},
                 {"first_goal_date", nullptr},
                 {"complete_rate", 0},
                 {"is_read", 0},
                 {"squares", Json::array()}};
  for (const auto* point : call.master.Typed().GetExpeditionStartPoint_ID(expeditionId)) {
    // The table of points holds other categories as well, and only the start points open squares.
    if (point->category == START_POINT) OpenAround(call, record, point->x, point->y);
  }
  // The reference is good until another record is added, which can move the list.
  return records.emplace_back(std::move(record));
}

// Only squares that have been opened are found, so a request cannot skip ahead on the map. Asking
// also begins the record if there is none yet.
Json& SquareOf(Call& call, int expeditionId, int x, int y) {
  for (Json& square : RecordOf(call, expeditionId)["squares"]) {
    if (square.at("x") == x && square.at("y") == y) return square;
  }
  Refuse("このマスにはまだ行けません。");
}

const StructExpeditionSquareInfo& InfoOf(const Call& call, int expeditionId, int x, int y) {
  // A square without a valid info row has no term, experience or reward, and cannot be visited.
  const int infoId =
      ExStructExpeditionSquare::GetInfoID(call.master.Typed().GetExpeditionSquare_ID(expeditionId), x, y);
  const StructExpeditionSquareInfo* info = call.master.Typed().GetExpeditionSquareInfo_ID(infoId);
  if (!info) Refuse("このマスには行けません。");
  return *info;
}

/// The last pattern of a square gives its species bonus.
const StructExpeditionSquarePattern* BonusOf(const Call& call, int expeditionId, int x, int y) {
  const auto ids =
      ExStructExpeditionSquare::GetPatternID(call.master.Typed().GetExpeditionSquare_ID(expeditionId), x, y);
  // Without a pattern there is no bonus, and the party's power counts at 100 percent.
  if (ids.empty()) return nullptr;
  return call.master.Typed().GetExpeditionSquarePattern_ID(Strings::TryParseInt(ids.back()).value_or(0));
}

// Characters with a `dynamis_deck_limit_id` cannot go on expeditions, whether chosen by hand or
// picked automatically.
bool IsRegular(const Call& call, int characterId) {
  const StructCharacter* row = call.master.Typed().GetCharacter_ID(characterId);
  return row && row->dynamis_deck_limit_id == 0;
}

/// Characters who belong to another party, whether it is away or has come back.
std::set<int> TakenByOthers(Call& call, int partyId) {
  std::set<int> taken;
  for (auto& [key, party] : Parties(call).items()) {
    // The party's own members stay free, so that it can be sent out again unchanged.
    if (key == std::to_string(partyId)) continue;
    for (const int id : MembersOf(party)) taken.insert(id);
  }
  return taken;
}

/// What the equipment gives, and a share of the character's own strength, so that a party without equipment gets on.
int PartyPower(Call& call, const std::vector<int>& members, const StructExpeditionSquarePattern* bonus) {
  int power = 0;
  for (const int id : members) {
    const StructCharacter* row = call.master.Typed().GetCharacter_ID(id);
    const API::user_character character(call.account.Get("user_character", {{"character_id", id}}));
    // Attributes of 40, 30, 20 and 10 add 25. With 175 from `Power` that makes 200, and a species
    // bonus of 150 percent raises it to 300.
    const int own =
        (character.GetStrength(row) + character.GetToughness(row) + character.GetMagic(row) + character.GetMind(row)) /
        4;
    const float percent = bonus && row ? ExStructExpeditionSquarePattern::GetSpeciesUp(*bonus, row->species) : 100.0f;
    power += static_cast<int>(static_cast<float>(Power(call, id) + own) * percent / 100.0f);
  }
  return power;
}

// Parties are numbered from 1 up to the number that the player has unlocked.
void CheckParty(Call& call, int partyId) {
  if (partyId < 1 || partyId > call.account.Status().at("max_expedition_party_num").get<int>()) {
    Refuse("この遠征部隊は使えません。");
  }
}

// --- The routes.

void Index(Call& call) {
  Json expeditions = Json::array();
  for (const Json& row : call.master.Rows("m_expedition")) {
    // Looking at the list begins the record of each open expedition that has none. Records of
    // closed ones are kept but not sent.
    if (call.IsOpen(row)) expeditions.push_back(RecordOf(call, row.at("id")));
  }
  call.reply["expeditions"] = expeditions;
  call.reply["parties"] = Parties(call);
}

void Read(Call& call) {
  const int id = call.request.Int("expedition_id");
  // Called only for its refusal, so that no record is begun for an expedition that is unknown or
  // closed.
  ExpeditionRow(call, id);
  RecordOf(call, id)["is_read"] = 1;
}

// All checks come before the payment and before a party or a character is changed. The order of
// the writes after that matters too, as noted below.
void Start(Call& call) {
  const int expeditionId = call.request.Int("expedition_id");
  const int x = call.request.Int("x");
  const int y = call.request.Int("y");
  const int term = call.request.Int("term");
  const int partyId = call.request.Int("party_id");
  const std::vector<int> members = call.request.Ints("character_ids");
  const int extra = call.request.Int("extended_character_slot");

  const StructExpedition& expedition = ExpeditionRow(call, expeditionId);
  CheckParty(call, partyId);
  // A party whose time is up still counts as away here: its result has to be fetched first, or the
  // new journey would overwrite it.
  if (const Json* party = PartyOf(call, partyId); party && IsAway(*party)) Refuse("この遠征部隊はまだ戻っていません。");
  const int progress = SquareOf(call, expeditionId, x, y).at("progress");
  const StructExpeditionSquareInfo& info = InfoOf(call, expeditionId, x, y);
  // An incomplete square takes only the term of its info row; at 100 any of the listed terms will
  // do.
  const bool isTermAllowed =
      progress >= 100 ? std::ranges::count(TERMS, term) > 0 : term == Strings::TryParseInt(info.term).value_or(-1);
  if (!isTermAllowed) Refuse("この遠征時間は選べません。");
  if (extra < 0 || extra > MAX_EXTRA_SLOTS) Refuse("設定枠の指定が正しくありません。");
  // The set drops repeated IDs, so a smaller size means that somebody was named twice.
  if (members.empty() || std::ssize(members) > REGULAR_SLOTS + extra ||
      std::set(members.begin(), members.end()).size() != members.size()) {
    Refuse("この編成では出発できません。");
  }
  const std::set<int> taken = TakenByOthers(call, partyId);
  for (const int id : members) {
    call.account.Get("user_character", {{"character_id", id}});
    if (!IsRegular(call, id) || taken.contains(id)) Refuse("このキャラクターは遠征に出せません。");
  }
  // The number of extra slots is the index, and each price is for the whole number: two slots cost
  // the second price alone, not the first and the second.
  const int prices[] = {0, expedition.party_extended_price_1, expedition.party_extended_price_2,
                        expedition.party_extended_price_3};
  if (extra > 0) SpendGold(call, prices[extra]);

  // The old members are released before the new ones are marked. If {1, 2} went before and {2, 3}
  // go now, the other order would leave 2 marked as at home.
  if (const Json* before = PartyOf(call, partyId)) SetAway(call, MembersOf(*before), false);
  SetAway(call, members, true);
  // The power is reckoned once and kept with the party, so what happens to the members' strength
  // on the way does not alter the result.
  Json party = {{"expedition_id", expeditionId},
                {"x", x},
                {"y", y},
                {"end_at", (call.now + TimeSpan::FromHours(term)).ToString()},
                {"can_use_item", 1},
                {"is_received", 0},
                {"term", term},
                {"power", PartyPower(call, members, BonusOf(call, expeditionId, x, y))},
                {"members", Json::array()}};
  for (size_t i = 0; i < members.size(); ++i) {
    party["members"].push_back({{"slot_no", static_cast<int>(i) + 1}, {"character_id", members[i]}});
  }
  Parties(call)[std::to_string(partyId)] = party;
  call.Include("user_status");
}

// Only suggests members and stores nothing. It applies the same two conditions as the start,
// regular characters who are in no other party, so that the proposal is not refused for them.
void PickMembers(Call& call) {
  const int partyId = call.request.Int("party_id");
  const int policy = call.request.Int("party_type");
  const bool withoutMaxLevel = call.request.Int("max_lv") == 1;
  const int wanted = call.request.Int("member_num");
  CheckParty(call, partyId);

  const std::set<int> taken = TakenByOthers(call, partyId);
  std::vector<std::pair<int, int>> ranking;
  for (const Json& owned : call.account.Table("user_character")) {
    const int id = owned.at("character_id");
    if (!IsRegular(call, id) || taken.contains(id)) continue;
    const API::user_character character(owned);
    const StructCharacter* row = call.master.Typed().GetCharacter_ID(id);
    // Characters at their highest level would gain nothing from the experience, so the player may
    // leave them out.
    if (withoutMaxLevel && character.lv >= character.GetMaxLv(row)) continue;
    // 2 ranks by strength, 3 by magic and 4 by hit points; any other policy ranks by overall
    // power.
    const int score = policy == 2   ? character.GetStrength(row)
                      : policy == 3 ? character.GetMagic(row)
                      : policy == 4 ? MaxHp(call, id)
                                    : Power(call, id);
    // Negated so that an ascending sort puts the best first. Equal scores are ordered by the lower
    // ID.
    ranking.emplace_back(-score, id);
  }
  std::ranges::stable_sort(ranking);
  Json ids = Json::array();
  for (const auto& [score, id] : ranking) {
    // With fewer candidates than wanted, the list is simply shorter.
    if (std::ssize(ids) >= wanted) break;
    ids.push_back(id);
  }
  call.reply["character_ids"] = ids;
}

/// Draws one of the rows by their rates. The published table names only what may come back; how much, and how
/// often, is the server's own.
const Json* Draw(Call& call, const Json& rows) {
  // The rates are weights and need not add up to 100. With 30, 0 and 10 the total is 40: rolls
  // from 0 to 29 draw the first row and 30 to 39 the third. Negative rates count as 0, and if
  // nothing has a weight, nothing is drawn.
  int total = 0;
  for (const Json& row : rows) total += std::max(row.value("rate", 0), 0);
  if (total <= 0) return nullptr;
  int roll = call.random.Range(0, total);
  for (const Json& row : rows) {
    roll -= std::max(row.value("rate", 0), 0);
    if (roll < 0) return &row;
  }
  return nullptr;
}

void AddReward(Call& call, std::map<std::pair<int, int>, int>& rewards, EItemCategory category, int id, int amount) {
  // A row without an ID or an amount stands for no reward.
  if (id == 0 || amount <= 0) return;
  Grant(call, {category, id, amount});
  // Granted at once, but added up for the reply, so that a thing drawn twice appears as one entry
  // with the sum.
  rewards[{static_cast<int>(category), id}] += amount;
}

// Each journey can be fetched once: the party is marked as received at the end, and a second
// request then fails the check on whether it is away.
void Result(Call& call) {
  const int partyId = call.request.Int("party_id");
  CheckParty(call, partyId);
  Json* party = PartyOf(call, partyId);
  if (!party || !IsAway(*party)) Refuse("この遠征部隊は遠征に出ていません。");
  // Away but no longer on the way is the one state in which a result can be fetched.
  if (IsOnTheWay(call, *party)) Refuse("まだ帰還していません。");

  const int expeditionId = party->at("expedition_id");
  const int x = party->at("x");
  const int y = party->at("y");
  const StructExpeditionSquareInfo& info = InfoOf(call, expeditionId, x, y);
  const int term = party->value("term", 2);
  const std::vector<int> members = MembersOf(*party);

  Json& square = SquareOf(call, expeditionId, x, y);
  // Kept as a number, because the square is overwritten below and the step from incomplete to
  // complete has to be recognised afterwards.
  const int before = square.at("progress");
  const auto& status = call.account.Status();
  const auto progress =
      ExStructExpeditionSquareInfo::GetProgress(info, party->value("power", 0), status.at("max_expedition_party_num"));
  const int after = ExStructExpeditionSquareInfo::GetNextProgress(before, progress.addition);
  square["progress"] = after;

  std::map<std::pair<int, int>, int> rewards;
  // The number of draws depends on the hours: a term of 4 reads the column `draw_count_4`. A
  // missing or unreadable entry means one draw.
  const std::string draws = fmt::format("draw_count_{}", term);
  const Json& infoRow = call.master.Get("m_expedition_square_info", info.id);
  const int count = Strings::TryParseInt(infoRow.value(draws, std::string("1"))).value_or(1);
  // Held in a variable for the whole loop, since `Draw` returns a pointer into it.
  const Json rows = call.master.Where("expedition_return_rates", "return_reward_id", info.return_reward_id);
  for (int i = 0; i < count; ++i) {
    if (const Json* row = Draw(call, rows)) {
      AddReward(call, rewards, static_cast<EItemCategory>(row->at("resource_type").get<int>()), row->at("resource_id"),
                row->at("amount"));
    }
  }
  // True only on the visit that completes the square, so its own reward and the opening of the
  // neighbours do not come again on later visits.
  if (before < 100 && after == 100) {
    AddReward(call, rewards, static_cast<EItemCategory>(info.resource_type), info.resource_id, info.amount);
    Json& record = RecordOf(call, expeditionId);
    // New squares can move the list that `square` refers to, so that reference must not be used
    // after this; the reply takes `after` instead.
    OpenAround(call, record, x, y);
    if (record.at("first_goal_date").is_null()) record["first_goal_date"] = call.now.ToString();
  }
  // An hour's stay is worth the square's experience.
  for (const int id : members) AddExperience(call, id, info.exp * term);
  // Releases the members, who can then change their equipment. They still belong to this party
  // until it is sent out with others.
  SetAway(call, members, false);
  (*party)["is_received"] = 1;
  (*party)["end_at"] = nullptr;

  Json list = Json::array();
  for (const auto& [key, amount] : rewards) {
    list.push_back({{"resource_type", key.first}, {"resource_id", key.second}, {"amount", amount}});
  }
  call.reply["progress"] = after;
  call.reply["rewards"] = list;
  call.Include("user_status");
}

// Only a party whose time is still running can be called back; one that has arrived has to be
// fetched. The members come home without experience, progress or rewards, and gold paid for extra
// slots is not returned.
void Retire(Call& call) {
  const int partyId = call.request.Int("party_id");
  CheckParty(call, partyId);
  Json* party = PartyOf(call, partyId);
  if (!party || !IsOnTheWay(call, *party)) Refuse("この遠征部隊は呼び戻せません。");
  SetAway(call, MembersOf(*party), false);
  (*party)["is_received"] = 1;
  (*party)["end_at"] = nullptr;
}

void ExtendPartySlot(Call& call) {
  Json& status = call.account.Status();
  // Checked before the stones are spent: a player with two parties can buy the third, and then no
  // more.
  if (status.at("max_expedition_party_num").get<int>() >= MAX_PARTIES) Refuse("遠征部隊はこれ以上増やせません。");
  SpendStones(call, PARTY_PRICE);
  AddTo(status, "max_expedition_party_num", 1);
  call.Include("user_status");
}

const Routes ROUTES = {{"/expedition/index", Index},
                       {"/expedition/read", Read},
                       {"/expedition/start", Start},
                       {"/expedition/party_member_auto", PickMembers},
                       {"/expedition/result", Result},
                       {"/expedition/retire", Retire},
                       {"/expedition/extend_party_slot", ExtendPartySlot}};

}  // namespace

// Moves the return forward by the given minutes. If that puts it at or before the present, the
// party is back and its result can be fetched. The end is sure to exist here, because a party on
// the way has one. The item itself is not spent here.
void UseOnExpeditionParty(Call& call, int partyId, int minutes) {
  Json* party = PartyOf(call, partyId);
  if (!party || !IsOnTheWay(call, *party) || party->value("can_use_item", 0) == 0) {
    Refuse("この遠征部隊には使えません。");
  }
  (*party)["end_at"] = (*EndOf(*party) - TimeSpan::FromMinutes(minutes)).ToString();
  call.reply["target"] = *party;
}

// Derives each member's mark from the state of the party, which is the one that counts if the two
// differ. Characters in no party are left as they are.
void MarkExpeditionMembers(Call& call) {
  for (auto& [key, party] : Parties(call).items()) SetAway(call, MembersOf(party), IsAway(party));
}

}  // namespace VL::Sandbox
