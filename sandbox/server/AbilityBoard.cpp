/*
 * Works out which cells of a character's board can be opened, charges for them and applies their
 * effects. Board layout, locks, prices and luck come from the master tables, while open cells,
 * points, skills and stats live in the account. A purchase checks, charges and opens the cells one
 * by one, then tries luck for each, then updates the rank. Status is computed afresh from the
 * stored open cells on each query, so every opening counts at once in the next check.
 */
#include "sandbox/server/AbilityBoard.h"

#include <fmt/format.h>

#include "base/Random.h"
#include "master/formulas/AbilityRank.h"
#include "sandbox/server/Rewards.h"
#include "sandbox/server/Routes.h"

namespace VL::Sandbox {
namespace {

using Place = AbilityBoard::Place;

constexpr char OPENED_CELLS[] = "opened_ability_cells";
/// By `ECharacterStatus`, from 1.
constexpr const char* STATUS_COLUMNS[] = {"hp", "st", "strength", "toughness", "magic", "mind", "agility", "luck"};

std::vector<Place> Around(Place place, EAbilityPanelLuckyType pattern) {
  const auto [x, y] = place;
  switch (pattern) {
    case EAbilityPanelLuckyType::VERTICAL: return {{x, y - 1}, {x, y + 1}};
    case EAbilityPanelLuckyType::HORIZONTAL: return {{x - 1, y}, {x + 1, y}};
    case EAbilityPanelLuckyType::CROSS: return {{x, y - 1}, {x - 1, y}, {x + 1, y}, {x, y + 1}};
    default: return {};
  }
}

}  // namespace

// The order of the members matters: the control row is found through the master row, and Id()
// reads the control row to find the start point.
AbilityBoard::AbilityBoard(Call& call, int characterId)
    : _call(call),
      _characterId(characterId),
      _master(call.master.Get("m_character", characterId)),
      _control(call.master.Get("m_ability_panel_control", _master.at("ability_panel_control_id").get<int>())),
      _start(call.master.Get("m_ability_panel_start_point", {{"ability_panel_id", Id()}})) {
  if (Character().at("is_in_expedition") != 0) Refuse("遠征中のキャラクターです。");
}

Json AbilityBoard::Cells() const {
  Json cells = Json::array();
  // Column 1 tells whether a line still exists, so a panel size of 5 visits 25 places. Cells out
  // of reach are left out of the reply.
  for (int y = 1; IsOnBoard({1, y}); ++y) {
    for (int x = 1; IsOnBoard({x, y}); ++x) {
      const Status status = StatusAt({x, y});
      if (status == Status::INVALID) continue;
      cells.push_back({{"user_id", _call.account.Id()},
                       {"character_id", _characterId},
                       {"panel_id", Id()},
                       {"x", x},
                       {"y", y},
                       {"status", status}});
    }
  }
  return cells;
}

// Places are handled in the given order, so a later one may be reached through an earlier one in
// the same request.
bool AbilityBoard::Buy(const std::vector<Place>& places) {
  for (const Place& place : places) {
    if (StatusAt(place) != Status::ENABLE) Refuse("このパネルは解放できません。");
    const Json& effect = EffectAt(place);
    const Json* skill = SkillOf(effect);
    // A skill cell costs its current level on top: 10 points at level 3 make 13. If opening it
    // adds one level, the next such cell in the request costs 14.
    const int price = effect.at("need_point").get<int>() + (skill ? skill->at("lv").get<int>() : 0);
    if (Character().at("app") < price) Refuse("アビリティポイントが足りません。");
    AddTo(Character(), "app", -price);
    Open(place);
  }

  // Luck waits until every paid cell is open. Otherwise it could open a place still to be bought,
  // which would then be refused as no longer ENABLE.
  bool isLucky = false;
  for (const Place& place : places) isLucky |= TryLuck(place);
  // Counts the lucky cells too. Taking the maximum keeps a rank that is already higher from
  // dropping.
  if (const auto reached = AbilityRank::Of(_master.at("rarity"), OpenCount())) {
    Character()["rank"] = std::max(Character().at("rank").get<int>(), reached->rank);
  }
  return isLucky;
}

Json& AbilityBoard::Character() const { return _call.account.Get("user_character", {{"character_id", _characterId}}); }

bool AbilityBoard::IsOnBoard(Place place) const {
  // The smaller coordinate is held against 1 and the larger against the size, which covers both:
  // on a board of 5, (3, 6) fails because of the 6.
  const auto [low, high] = std::minmax(place.first, place.second);
  return low >= 1 && high <= _start.at("panel_size").get<int>();
}

bool AbilityBoard::IsOpen(Place place) const {
  return _call.account.Find(OPENED_CELLS, {{"character_id", _characterId}, {"x", place.first}, {"y", place.second}});
}

int AbilityBoard::OpenCount() const {
  return static_cast<int>(SelectRows(_call.account.Table(OPENED_CELLS), {{"character_id", _characterId}}).size());
}

bool AbilityBoard::IsLocked(Place place) const {
  const Json* lock = _call.master.Find(
      "m_ability_panel_lock",
      {{"ability_panel_lock_id", _control.at("ability_panel_lock_id")}, {"x", place.first}, {"y", place.second}});
  if (!lock) return false;
  const int conditionId = lock->at("ability_panel_lock_condition_id");
  // The lock lifts once the count is met: with a panel_count of 10 it holds at 9 open cells and is
  // gone at 10.
  return OpenCount() < _call.master.Get("m_ability_panel_lock_condition", conditionId).at("panel_count");
}

AbilityBoard::Status AbilityBoard::StatusAt(Place place) const {
  if (!IsOnBoard(place)) return Status::INVALID;
  if (IsOpen(place)) return Status::OPENED;

  // The start needs no open neighbour, or an empty board could never be begun. Elsewhere one open
  // cell above, below, left or right is enough; diagonals do not count.
  const bool isReached = place == Place(_start.at("start_x"), _start.at("start_y")) ||
                         std::ranges::any_of(Around(place, EAbilityPanelLuckyType::CROSS),
                                             [this](Place neighbour) { return IsOpen(neighbour); });
  if (!isReached) return Status::INVALID;
  return IsLocked(place) ? Status::LOCK : Status::ENABLE;
}

const Json& AbilityBoard::EffectAt(Place place) const {
  // The line picks the row and the column picks the field: place (3, 2) reads
  // ability_panel_effect_id_3 from panel_no 2.
  const Json& line = _call.master.Get("m_ability_panel", {{"ability_panel_id", Id()}, {"panel_no", place.second}});
  const int effectId = line.at(fmt::format("ability_panel_effect_id_{}", place.first));
  return _call.master.Get("m_ability_panel_effect", effectId);
}

// Null also stands for a skill that the character has not learnt, in which case Buy adds no level
// to the price.
Json* AbilityBoard::SkillOf(const Json& effect) const {
  const auto learnt = [this](const char* table, const char* idColumn) {
    return _call.account.Find(table, {{"character_id", _characterId}, {"skill_id", _master.at(idColumn)}});
  };
  const auto tableOf = [this](const char* typeColumn) {
    return _master.at(typeColumn).get<int>() == ESkillUseful::GVG ? "user_character_skill_gvg" : "user_character_skill";
  };
  switch (effect.at("character_status").get<ECharacterStatus>()) {
    case ECharacterStatus::SKILL_TYPE1: return learnt(tableOf("skill_type_1"), "skill_effect_1");
    case ECharacterStatus::SKILL_TYPE2: return learnt(tableOf("skill_type_2"), "skill_effect_2");
    case ECharacterStatus::PASSIVE_SKILL: return learnt("user_character_skill_gvg_passive", "skill_gvg_id");
    default: return nullptr;
  }
}

void AbilityBoard::Open(Place place) {
  _call.account.Add(OPENED_CELLS, {{"character_id", _characterId}, {"x", place.first}, {"y", place.second}});
  const Json& effect = EffectAt(place);
  const int status = effect.at("character_status");
  if (Json* skill = SkillOf(effect)) {
    // A learnt skill goes first; otherwise statuses 1 to 8 raise a stat, 3 being "strength". For
    // any other status the cell opens without further effect.
    AddTo(*skill, "lv", effect.at("value"));
  } else if (status >= 1 && status <= std::ssize(STATUS_COLUMNS)) {
    AddTo(Character(), STATUS_COLUMNS[status - 1], effect.at("value"));
  }
}

bool AbilityBoard::TryLuck(Place place) {
  const Json* lucky = _call.master.Find(
      "m_ability_panel_lucky",
      {{"ability_panel_lucky_id", _control.at("ability_panel_lucky_id")}, {"x", place.first}, {"y", place.second}});
  if (!lucky) return false;
  const char* key = "ability_panel_lucky_condition_id";
  const Json& condition = _call.master.Get("m_ability_panel_lucky_condition", {{key, lucky->at(key)}});
  if (_call.random.Range(0, 100) >= condition.at("rate")) return false;

  const int before = OpenCount();
  // These cells are free and do not try their own luck, so one win cannot set off a chain. A
  // winning draw still returns false when no neighbour could be opened.
  for (const Place& neighbour : Around(place, condition.at("lucky_type"))) {
    if (StatusAt(neighbour) == Status::ENABLE) Open(neighbour);
  }
  return OpenCount() > before;
}

}  // namespace VL::Sandbox
