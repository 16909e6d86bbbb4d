/*
 * Settles the battles of a running quest. The result that the client reports either passes the
 * step, wins it or loses it: a win pays experience, money and box contents before the step is
 * cleared, and a loss leaves the quest waiting for a continue that costs stones. Everything is
 * kept in the quest's progress record, which both routes change in place and send back. Its phase
 * links them, since a loss sets the phase that the continue route looks for. Its battle bonus
 * links one battle to the next, since a win uses it up and then draws another.
 */
#include <algorithm>

#include "player/records/user_quest_progress.h"
#include "sandbox/server/QuestRun.h"
#include "sandbox/server/Records.h"
#include "sandbox/server/Routes.h"

namespace VL::Sandbox {
namespace {

/// How many of the battle log's item uses have been taken from the supplies. A log goes on across a continue.
constexpr char ITEMS_BOOKED[] = "battle_items_booked";

constexpr int PASSED = 0;  // An escape, or a step without a battle.
constexpr int WON = 1;
// The `continue_type` that a continue must name. It is not a battle result like the two values
// above.
constexpr int WITH_STONES = 2;
constexpr int CONTINUE_PRICE = 20;
constexpr int EXP_PER_LEVEL = 15;
constexpr int MONEY_PER_LEVEL = 20;
constexpr int RARE_AMOUNT = 3;

/// The bonus in force, in hundredths, if it is of this kind.
int BonusValue(const Json& progress, EBattleBonusEffectType type, int otherwise) {
  // A bonus of another kind, or none at all, gives `otherwise`. Callers pass the value that
  // changes nothing: 100 for a factor, 0 for a chance or a number of boxes.
  const Json bonus = progress.value("now_battle_bonus", Json::object());
  return bonus.value("type", 0) == type ? bonus.at("value").get<int>() : otherwise;
}

void RollBonus(Call& call, Json& progress) {
  // The enemy group of the step just won decides which bonuses can follow, so this has to run
  // while that step is still the current one.
  const Json& group = call.master.Get("m_enemy_group", CurrentStep(progress).at("value"));
  progress["prev_battle_bonus"] = progress.value("now_battle_bonus", Json::object());
  int roll = call.random.Range(0, 100);
  for (const Json& entry : call.master.Where("m_battle_bonus", "battle_bonus_id", group.at("battle_bonus_id"))) {
    // The rates are taken off the roll until it falls below zero. With rates of 20 and 30, a roll
    // of 35 becomes 15 and then -15, so the second entry is drawn.
    if ((roll -= entry.at("rate").get<int>()) >= 0) continue;
    const Json& effect = call.master.Get("m_battle_bonus_effect", entry.at("battle_bonus_effect_id"));
    progress["now_battle_bonus"] = {{"type", effect.at("effect_type")}, {"value", effect.at("effect_value")}};
    return;
  }
}

/// A listed memory stone stands for a group of them, from which one is drawn.
int IdOfDrop(Call& call, const Json& drop) {
  // Other kinds of drops already name the thing itself.
  if (drop.at("resource_type") != Json(EItemCategory::MEMORY_STONE)) return drop.at("resource_id");
  const Json stones = call.master.Where("m_quest_memory_stone_control", "id", drop.at("resource_id"));
  int roll = call.random.Range(0, 100);
  for (const Json& stone : stones) {
    if ((roll -= stone.at("drop_rate").get<int>()) < 0) return stone.at("quest_chapter_id");
  }
  // Reached when the rates of the group add up to less than 100 and the roll lies beyond them; the
  // first stone is then given.
  return stones.at(0).at("quest_chapter_id");
}

/// Opens the boxes of the defeated enemies, and any more that the bonus promises.
Json OpenBoxes(Call& call, const Json& progress, std::vector<int> ranks) {
  // An enemy without a box has this rank and must not count towards the numbers below.
  std::erase(ranks, ToInt(EBoxRank::INVALID));
  // A DROP_RATE_UP of 200 lets the rolls from 100 to 199 pass, half of them, and 0 lets none pass.
  // DROP_NUM_OVER then fills the list up to its number: 300 means at least three boxes, and boxes
  // already there count towards it.
  if (call.random.Range(100, 300) < BonusValue(progress, EBattleBonusEffectType::DROP_RATE_UP, 0)) ranks.push_back(1);
  while (std::ssize(ranks) < BonusValue(progress, EBattleBonusEffectType::DROP_NUM_OVER, 0) / 100) ranks.push_back(1);

  const Json contents = call.master.Where("m_quest_drop_item", "quest_id", progress.at("quest_id"));
  Json finds = Json::array();
  for (const int rank : ranks) {
    // A quest without listed drops yields nothing, and there would be no index to draw from.
    if (contents.empty()) break;
    const Json& content = contents.at(call.random.Range(0, static_cast<int>(contents.size())));
    const int amount = rank == EBoxRank::RARE ? RARE_AMOUNT : 1;
    finds.push_back(Resource{content.at("resource_type"), IdOfDrop(call, content), amount}.ToRow());
  }
  return finds;
}

// Only enemies that the log names as defeated count. Their levels are added up and serve as the
// base of both experience and money.
void Reward(Call& call, Json& progress, const Json& defeated) {
  int levels = 0;
  std::vector<int> ranks;
  for (const auto& [number, enemy] : CurrentStep(progress).at("enemies").items()) {
    if (!defeated.contains(number)) continue;
    levels += call.master.Get("m_enemy", enemy.at("enemy_id")).at("lv").get<int>();
    ranks.push_back(enemy.at("resource_rarity"));
    AddTo(call.account.FindOrAdd("user_book_enemy", {{"enemy_id", enemy.at("enemy_id")}}), "kill_count", 1);
  }

  // Multiplied before the division, so that no fraction is lost early: 4 levels under a bonus of
  // 150 give 4 * 15 * 150 / 100 = 90.
  const int exp = levels * EXP_PER_LEVEL * BonusValue(progress, EBattleBonusEffectType::EXP_UP, 100) / 100;
  for (const auto& [id, member] : progress.at("party").items()) {
    // Guests are not the player's own characters and gain nothing.
    if (!member.at("is_guest")) AddExperience(call, std::stoi(id), exp);
  }
  // The experience is that of this battle alone, while the money below adds up over the quest.
  progress["add_exp"] = exp;
  AddTo(progress, "total_money",
        levels * MONEY_PER_LEVEL * BonusValue(progress, EBattleBonusEffectType::MONEY_UP, 100) / 100);
  progress["reward"] = OpenBoxes(call, progress, ranks);
  // Must stay last: it replaces the bonus that the experience, the money and the boxes above are
  // still reckoned with.
  RollBonus(call, progress);
}

void BookItems(Json& progress, const Json& uses) {
  // If two uses were booked when the battle was lost, and the log holds five after the continue,
  // only those at index 2 to 4 are taken now.
  for (std::size_t i = progress.value(ITEMS_BOOKED, 0u); i < uses.size(); ++i)
    UseSupply(progress, uses[i].at("item_id"));
  progress[ITEMS_BOOKED] = uses.size();
}

// Guards a step with enemies against being passed without a fight. A step of another type may
// always be passed.
void CheckMayPass(const Call& call, const Json& step) {
  const int type = step.at("id");
  if (type != EQuestType::ENEMY && type != EQuestType::GUARDIAN) return;
  // An escape passes the step, so from the last one it would clear the quest.
  const bool isLast = !step.contains("next_step");
  if (isLast || step.at("is_first") || call.master.Get("m_enemy_group", step.at("value")).at("escape_setting") != 0) {
    Refuse("この戦闘からは逃げられません。");
  }
}

void Conclude(Call& call, Json& progress, int result) {
  TakePartyStatus(call, progress);
  if (result == PASSED) {
    CheckMayPass(call, CurrentStep(progress));
    ClearStep(call, progress);
    return;
  }
  // A win or a loss needs enemies on the step, because the reward is worked out from them.
  if (!CurrentStep(progress).contains("enemies")) Refuse("このマスに敵はいません。");
  const Json log = call.request.Parsed("battle_log");
  BookItems(progress, log.at("item_use"));
  if (result == WON) {
    Reward(call, progress, log.at("enemy_defeat"));
    ClearStep(call, progress, log.at("last_turn"));
  } else {
    // Any result other than an escape or a win ends here. The step stays uncleared, so its result
    // can be reported again after a continue.
    progress["phase"] = QuestPhase::Continue;
    progress["battle_lose"] = call.now.ToString();
  }
}

void StepClear(Call& call) {
  Json& progress = RunningQuest(call);
  // A step that is already cleared is not concluded again, so a repeated request earns no second
  // reward and just gets the progress once more.
  if (!IsStepCleared(progress)) Conclude(call, progress, call.request.Int("battle_result"));
  // The next battle begins a new log, whose uses have to be counted from zero.
  if (IsStepCleared(progress)) progress.erase(ITEMS_BOOKED);
  call.reply["user_quest_progress"] = progress;
}

void Continue(Call& call) {
  Json& progress = RunningQuest(call);
  // A request that is repeated because its reply was lost costs nothing more.
  if (progress.at("phase") == Json(QuestPhase::Continue)) {
    const bool isAllowed = call.master.Get("m_quest", progress.at("quest_id")).at("continue_enable") != 0;
    // Both conditions are checked before any stones are spent.
    if (!isAllowed || call.request.Int("continue_type") != WITH_STONES) Refuse("コンティニューできません。");
    SpendStones(call, CONTINUE_PRICE);
    HealParty(call, progress);
    // This change of phase is what lets a repeated request skip the payment and still pass the
    // check below.
    progress["phase"] = QuestPhase::Event;
  }
  if (progress.at("phase") != Json(QuestPhase::Event)) Refuse("コンティニューできません。");
  call.Include("user_status");
  call.reply["user_quest_progress"] = progress;
}

const Routes ROUTES = {{"/quest/step_clear", StepClear}, {"/quest/battle_continue", Continue}};

}  // namespace
}  // namespace VL::Sandbox
