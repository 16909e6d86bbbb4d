/*
 * Gives, spends and counts what a player can own, with the category of a Resource choosing where
 * it is kept. Coins, AP and capacities are columns of the status, characters and equipment become
 * records, and the remaining countable things are rows found through STOCKS. GrantOrSendGift is
 * the entry that respects capacity: it asks HasRoomFor and then either grants or puts the resource
 * in the present box. Grant itself checks no limit.
 */
#include "sandbox/server/Rewards.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "base/DictionaryExtension.h"
#include "sandbox/server/Records.h"

namespace VL::Sandbox {
namespace {

using enum EItemCategory;

constexpr int FRAGMENTS_PER_AP = 5;
constexpr int GIFT_DAYS = 30;

/// Where the things that are counted are kept.
struct StockKind {
  EItemCategory category;
  const char* table;
  const char* idColumn = "item_id";
  const char* amountColumn = "amount";
};

// Two categories may share a table. Memory stones and their pieces even share a row, told apart by
// the amount column.
constexpr StockKind STOCKS[] = {
    {NORMAL_ITEM, "user_item"},
    {QUEST_ITEM, "user_item_quest"},
    {QUEST_ITEM_LOST, "user_item_quest"},
    {EXPEDITION_ITEM, "user_item_expedition"},
    {IMPORTANT_ITEM, "user_item_important"},
    {APP_ITEM, "user_item_ability_panel"},
    {MEDAL, "user_item_medal", "medal_id"},
    {MATERIAL, "user_item_material", "material_id"},
    {EQUIPMENT_SIGN, "user_item_sign", "sign_id"},
    {MEMORY_STONE, "user_memory_stone", "quest_chapter_id"},
    {MEMORY_STONE_PIECE, "user_memory_stone", "quest_chapter_id", "amount_fragment_give"},
};

const StockKind& StockKindOf(EItemCategory category) {
  const StockKind* kind = std::ranges::find(STOCKS, category, &StockKind::category);
  // An unlisted category is an invalid argument, not a refusal with a message for the player.
  if (kind == std::end(STOCKS)) throw std::invalid_argument(fmt::format("category {} is not kept", ToInt(category)));
  return *kind;
}

Json& Touched(const Call& call, Json& record) {
  // emplace leaves an existing date alone, so created_at keeps the first one while updated_at
  // always moves.
  record.emplace("created_at", call.now.ToString());
  record["updated_at"] = call.now.ToString();
  return record;
}

void AddToStock(Call& call, const Resource& resource, int amount) {
  const StockKind& kind = StockKindOf(resource.category);
  // The first gain creates the row. Spending passes a negative amount, and a row that falls to
  // zero stays in the table, where StocksOf leaves it out.
  AddTo(Touched(call, call.account.FindOrAdd(kind.table, {{kind.idColumn, resource.id}})), kind.amountColumn, amount);
}

void SpendCoins(Call& call, const std::string& currency, std::int64_t amount, const char* complaint) {
  Json& status = call.account.Status();
  // The order sets which coins go first, with paid ones last. Spending 50 from 30 free, 0 debug
  // and 100 paid takes 30 free and 20 paid.
  for (const char* origin : {"_free", "_debug", "_paid"}) {
    const std::int64_t taken = std::min(amount, SafeLoad<std::int64_t>(status, currency + origin));
    if (taken > 0) AddTo(status, currency + origin, -taken);
    amount -= taken;
  }
  // The shortage shows only after coins were taken, so this relies on a refusal dropping the
  // route's changes.
  if (amount > 0) Refuse(complaint);
}

void AddApFragments(Json& status, int amount) {
  const int before = SafeLoad<int>(status, "ap_fragment");
  AddTo(status, "ap_fragment", amount);
  // ap_fragment keeps the running total, so max_ap grows by the difference of two whole quotients.
  // From 3 fragments, 4 more make 7, and 7 / 5 - 3 / 5 raises it by 1.
  AddTo(status, "max_ap", (before + amount) / FRAGMENTS_PER_AP - before / FRAGMENTS_PER_AP);
}

void AddTitle(Call& call, int titleId) {
  Json& titles = call.account.Table("title_ids");
  if (std::ranges::count(titles, Json(titleId)) == 0) titles.push_back(titleId);
}

void AddGuardian(Call& call, int guardianId) {
  // A guardian already owned keeps its level.
  Touched(call, call.account.FindOrAdd("user_guardian", {{"guardian_id", guardianId}})).emplace("lv", 1);
}

void EnterInBook(Call& call, const Resource& resource) {
  Json& entry =
      call.account.FindOrAdd("user_book", {{"resource_type", resource.category}, {"resource_id", resource.id}});
  // Counts everything ever entered, so later spending does not lower it.
  AddTo(Touched(call, entry), "count", resource.amount);
}

}  // namespace

Resource Resource::FromRow(const Json& row) {
  return {row.at("resource_type"), row.at("resource_id"), row.at("amount")};
}

Json Resource::ToRow() const { return {{"resource_type", category}, {"resource_id", id}, {"amount", amount}}; }

void SpendStones(Call& call, std::int64_t amount) { SpendCoins(call, "coin_1st", amount, "聖錬石が不足しています。"); }

void SpendGold(Call& call, std::int64_t amount) { SpendCoins(call, "coin_2nd", amount, "DELが不足しています。"); }

void SpendAp(Call& call, int amount) {
  if (SafeLoad<int>(call.account.Status(), "ap") < amount) Refuse("APが不足しています。");
  AddTo(call.account.Status(), "ap", -amount);
}

void Spend(Call& call, const Resource& resource) {
  // AddToStock receives the negated amount, so a negative one would add items.
  if (resource.amount < 0) Refuse("個数が正しくありません。");
  if (resource.category == CRYSTAL) return SpendStones(call, resource.amount);
  if (resource.category == MONEY) return SpendGold(call, resource.amount);
  // AddToStock has no lower limit, so the holding is checked here.
  if (CountHeld(call, resource.category, resource.id) < resource.amount) Refuse("アイテムが不足しています。");
  AddToStock(call, resource, -resource.amount);
}

int CountHeld(const Call& call, EItemCategory category, int id) {
  const StockKind& kind = StockKindOf(category);
  const Json* stock = FindRow(call.account.Table(kind.table), {{kind.idColumn, id}});
  return stock ? SafeLoad<int>(*stock, kind.amountColumn) : 0;
}

Json StocksOf(const Call& call, const std::string& table) {
  // Works on a copy; the account keeps its empty rows.
  Json stocks = call.account.Table(table);
  RemoveRows(stocks, {{"amount", 0}});
  return stocks;
}

bool HasRoomFor(const Call& call, const Resource& resource) {
  const auto owned = [&](EItemCategory kind) { return std::ssize(call.account.Table(EquipmentKind::Of(kind).table)); };
  const auto fits = [&](std::ptrdiff_t pieces, const char* limit) {
    return pieces + resource.amount <= SafeLoad<int>(call.account.Status(), limit);
  };
  if (resource.category == EQUIPMENT_WEAPON) return fits(owned(EQUIPMENT_WEAPON), "max_weapon_possession_num");
  if (resource.category != EQUIPMENT_ARMOR && resource.category != EQUIPMENT_ACCESSORY) return true;
  // Armour and accessories share one limit: with 60 and 38 held and room for 100, two more fit and
  // three do not.
  return fits(owned(EQUIPMENT_ARMOR) + owned(EQUIPMENT_ACCESSORY), "max_armor_possession_num");
}

void Grant(Call& call, const Resource& resource) {
  Json& status = call.account.Status();
  const auto [category, id, amount] = resource;
  // Cases that return are not entered in the book; those that break, and the default, are.
  switch (category) {
    case CRYSTAL: return AddTo(status, "coin_1st_free", amount);
    case MONEY: return AddTo(status, "coin_2nd_free", amount);
    case AP_HEAL_VALUE: return AddApFragments(status, amount);
    case WEAPON_BOX_CAPACITY: return AddTo(status, "max_weapon_possession_num", amount);
    case ARMOR_BOX_CAPACITY: return AddTo(status, "max_armor_possession_num", amount);
    case RECORD: return AddTitle(call, id);
    case GUARDIAN: return AddGuardian(call, id);
    // A stamp is owned or not, so the amount is ignored.
    case STAMP: call.account.FindOrAdd("user_stamp", {{"stamp_id", id}}); return;
    case CHARACTER:
      // The first copy creates the character and the rest become points: three of a new rarity 5
      // without a dynamis deck leave one character with 90 points.
      for (int i = 0; i < amount; ++i) AddCharacter(call, id);
      break;
    case EQUIPMENT_WEAPON:
    case EQUIPMENT_ARMOR:
    case EQUIPMENT_ACCESSORY:
      for (int i = 0; i < amount; ++i) AddEquipment(call, category, id);
      break;
    default: AddToStock(call, resource, amount);
  }
  EnterInBook(call, resource);
}

void SendGift(Call& call, const Resource& resource, const std::string& message) {
  Json gift = resource.ToRow();
  gift.update({{"id", NextId(call.account.Table("user_present_box"))},
               {"user_id_from", 0},
               {"present_type", 0},
               {"message", message},
               {"is_received", 0},
               {"limited_at", call.now.AddDays(GIFT_DAYS).ToString()}});
  Touched(call, call.account.Add("user_present_box", std::move(gift)));
}

void GrantOrSendGift(Call& call, const Resource& resource, const std::string& message) {
  // The resource is never split: five weapons with room for four all go into one gift.
  if (HasRoomFor(call, resource)) {
    Grant(call, resource);
  } else {
    SendGift(call, resource, message);
  }
}

void AddTo(Json& record, const std::string& column, std::int64_t amount) {
  // The amount may be negative and nothing stops the sum at zero, so those who spend check the
  // balance themselves.
  const std::int64_t sum = SafeLoad<std::int64_t>(record, column) + amount;
  record[column] = sum;
}

}  // namespace VL::Sandbox
