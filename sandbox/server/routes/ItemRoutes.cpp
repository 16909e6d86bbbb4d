/*
 * Lists the player's items and spends items or stones for their effect. UseItems takes two lists
 * that belong together, ids and amounts, spends each item and adds up one total, which is then
 * applied once to a player, a character or an expedition party. Recovering AP with items and with
 * stones meets in RecoverAp, so both follow the same rule for a full bar.
 */
#include "sandbox/server/ExpeditionParties.h"
#include "sandbox/server/Records.h"
#include "sandbox/server/Recovery.h"
#include "sandbox/server/Rewards.h"
#include "sandbox/server/Routes.h"

namespace VL::Sandbox {
namespace {

constexpr int STONES_PER_RECOVERY = 50;
constexpr const char* ITEM_TABLES[] = {"user_item",           "user_item_quest",        "user_item_expedition",
                                       "user_item_important", "user_item_medal",        "user_item_material",
                                       "user_item_sign",      "user_item_ability_panel"};

// "types" runs its numbers together and so cannot be taken apart. Every list is sent.
void ListItems(Call& call) {
  for (const char* table : ITEM_TABLES) call.reply[table] = StocksOf(call, table);
}

/// What goes beyond the maximum is kept.
void RecoverAp(Call& call, int percent) {
  Json& status = call.account.Status();
  const int maxAp = status.at("max_ap");
  // Only a player below the maximum can recover, but the full share is then added: with a maximum
  // of 120, 50 percent adds 60, so 119 becomes 179. Fractions are cut off.
  if (status.at("ap").get<int>() >= maxAp) Refuse("APはすでに最大です。");
  AddTo(status, "ap", static_cast<int>(static_cast<float>(maxAp) * (static_cast<float>(percent) / 100)));
}

void RecoverWithStones(Call& call) {
  SpendStones(call, STONES_PER_RECOVERY);
  RecoverAp(call, 100);
}

void UseOnPlayer(Call& call, int userId, int percent) {
  if (userId != call.account.Id()) Refuse("このアイテムは使用できません。");
  RecoverAp(call, percent);
  RecoverPoints(call.account.Status(), call.now);
  call.reply["target"] = call.account.Status();
}

void UseOnCharacter(Call& call, int characterId, int exp) {
  // A reference, so it shows what AddExperience does to the row, while `expBefore` is a copy that
  // keeps the old value. If the two are equal afterwards, the items had no effect and the use is
  // refused.
  const Json& character = call.account.Get("user_character", {{"character_id", characterId}});
  const Json expBefore = character.at("exp");
  AddExperience(call, characterId, exp);
  if (character.at("exp") == expBefore) Refuse("これ以上レベルを上げられません。");
  call.reply["target"] = character;
  call.reply["user_character_equipment"] =
      SelectRows(call.account.Table("user_character_equipment"), {{"character_id", characterId}});
}

void UseItems(Call& call) {
  const std::vector<int> ids = call.request.Ints("item_id");
  const std::vector<int> amounts = call.request.Ints("amount");
  // The lists are read in pairs by position, and the first id is used below, so they must be
  // equally long and not empty.
  if (ids.empty() || ids.size() != amounts.size()) Refuse("アイテムの指定が正しくありません。");

  const int effect = call.master.Get("m_item", ids.front()).at("type");
  int total = 0;
  for (size_t i = 0; i < ids.size(); ++i) {
    const Json& item = call.master.Get("m_item", ids[i]);
    // Every item must have the first one's effect, or their values could not be added together. A
    // negative amount would lower the total; 0 is let through.
    if (amounts[i] < 0 || item.at("type") != effect) Refuse("アイテムの指定が正しくありません。");
    Spend(call, {item.at("category").get<EItemCategory>(), ids[i], amounts[i]});
    // Three items worth 10 and two worth 50 make 130.
    total += item.at("value").get<int>() * amounts[i];
  }

  // Whose id this is depends on the items: an expedition party, the player or a character.
  const int targetId = call.request.Int("target_id");
  // A supply item's value is the minutes by which it brings a party home sooner.
  if (call.master.Get("m_item", ids.front()).at("category") == EItemCategory::EXPEDITION_ITEM) {
    // Chosen by category and returned at once, so the effect type of these items never reaches the
    // switch.
    return UseOnExpeditionParty(call, targetId, total);
  }
  switch (static_cast<EItemEffect>(effect)) {
    // The total is a percentage of the maximum AP here, but plain experience points in the next
    // case.
    case EItemEffect::AP_HEAL_RATE: return UseOnPlayer(call, targetId, total);
    case EItemEffect::EXP_UP: return UseOnCharacter(call, targetId, total);
    default: Refuse("このアイテムは使用できません。");
  }
}

const Routes ROUTES = {{"/item/index", ListItems}, {"/item/use", UseItems}, {"/user/recover_point", RecoverWithStones}};

}  // namespace
}  // namespace VL::Sandbox
