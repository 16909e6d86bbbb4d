/*
 * Runs the town's equipment, item and trade shops, and buys back materials and equipment. The
 * shops share one path for listing and buying; small helpers hide that a trade offer carries its
 * own price, amount and sale window, while the other offers take theirs from the goods, a bundle
 * table and a table of dates. Prices, limits and windows are worked out by the same helpers for
 * the list and for the purchase, so both agree. Offers with a limit leave a dated row in the
 * account, and the remaining number is computed from those rows each time.
 */
#include <algorithm>

#include "master/Enums.h"
#include "sandbox/server/Records.h"
#include "sandbox/server/Rewards.h"
#include "sandbox/server/Routes.h"

namespace VL::Sandbox {
namespace {

using enum EItemCategory;

/// What the player has bought of each offer, with the time, for the offers that limit purchases.
constexpr char PURCHASES[] = "town_purchases";
/// Goods whose sale began less than this long ago are new.
const TimeSpan NEW_FOR = TimeSpan::FromDays(3);

// The values are those of "shop_type" in requests, in the bundle table and in stored purchases.
enum class Facility { EQUIPMENT = 1, ITEM = 2, TRADE = 5 };

const char* OffersOf(Facility facility) {
  switch (facility) {
    case Facility::EQUIPMENT: return "m_town_equipment_shop";
    case Facility::ITEM: return "m_town_item_shop";
    default: return "m_town_trade_shop";
  }
}

Facility RequestedFacility(const Call& call) {
  const int type = call.request.Int("shop_type");
  // Checked before the cast, since OffersOf would treat any other number as the trade shop.
  if (type != 1 && type != 2 && type != 5) Refuse("このお店は利用できません。");
  return static_cast<Facility>(type);
}

/// The sale window of a shop's offer, or null for one that is always on sale.
const Json* WindowOf(const Call& call, const Json& offer) {
  const int window = SafeLoad<int>(offer, "town_date_id");
  // A window id without a row also gives null, so null alone does not prove that an offer is
  // always on sale.
  return window == 0 ? nullptr : call.master.Find("m_town_date", {{"town_date_id", window}});
}

bool IsOnSale(const Call& call, Facility facility, const Json& offer) {
  // A trade offer has its dates in its own row.
  if (facility == Facility::TRADE) return call.IsOpen(offer);
  const Json* window = WindowOf(call, offer);
  // The id is tested again to tell the two cases of null apart: id 0 is always on sale, while an
  // id whose window cannot be found is not on sale.
  return SafeLoad<int>(offer, "town_date_id") == 0 || (window && call.IsOpen(*window));
}

/// The master row of what is offered, whose "price" and "sale_price" the shops go by.
const Json* GoodsRow(const Call& call, EItemCategory category, int id) {
  // Each category has its own table; those not named here are looked up among the ordinary items.
  switch (category) {
    case MATERIAL: return call.master.Find("m_item_material", id);
    case EQUIPMENT_WEAPON: return call.master.Find("m_equipment_weapon", id);
    case EQUIPMENT_ARMOR: return call.master.Find("m_equipment_armor", id);
    case EQUIPMENT_ACCESSORY: return call.master.Find("m_equipment_accessory", id);
    case EQUIPMENT_SIGN: return call.master.Find("m_item_sign", id);
    default: return call.master.Find("m_item", id);
  }
}

int PriceOf(const Call& call, Facility facility, const Json& offer) {
  // For a trade this is a number of medals, otherwise it is gold.
  if (facility == Facility::TRADE) return offer.at("change_value");
  const Json* goods = GoodsRow(call, offer.at("resource_type").get<EItemCategory>(), offer.at("resource_id"));
  const int rate = SafeLoad<int>(offer, "sale_rate");
  const int price = goods ? SafeLoad<int>(*goods, "price") : 0;
  // The rate is the percentage that remains to be paid, not the discount: at rate 30 a price of
  // 250 becomes 75. The division rounds down, so 99 at rate 50 costs 49. A rate of 0 leaves the
  // full price.
  return rate > 0 ? price * rate / 100 : price;
}

/// How many of the goods one purchase brings: a trade says so, and a shop's offer may come as a bundle.
int UnitsOf(const Call& call, Facility facility, const Json& offer) {
  if (facility == Facility::TRADE) return SafeLoad<int>(offer, "amount");
  const Json* bundle =
      call.master.Find("shop_bundles", {{"shop_type", static_cast<int>(facility)}, {"id", offer.at("id")}});
  // An offer without a bundle row brings a single piece.
  return bundle ? bundle->at("amount").get<int>() : 1;
}

int LimitTypeOf(Facility facility, const Json& offer) {
  return SafeLoad<int>(offer, facility == Facility::TRADE ? "trade_limit_type" : "sale_limit_type");
}

int LimitOf(Facility facility, const Json& offer) {
  return SafeLoad<int>(offer, facility == Facility::TRADE ? "trade_limit_num" : "sale_limit_num");
}

/// Purchases that count against the limit now: all of them, today's, or this month's.
int Bought(const Call& call, Facility facility, const Json& offer) {
  const int limitType = LimitTypeOf(facility, offer);
  int bought = 0;
  for (const Json& purchase : call.account.Table(PURCHASES)) {
    // Both the shop and the id are compared, because the shops' offers come from separate tables
    // and their ids may coincide.
    if (purchase.at("shop_type") != static_cast<int>(facility) || purchase.at("id") != offer.at("id")) continue;
    const DateTime at = DateTime::Parse(purchase.at("bought_at").get<std::string>());
    // Type 2 counts purchases of the same calendar day and type 3 those of the same month and
    // year, so a purchase on 31 May no longer counts on 1 June. Other types count everything ever
    // bought.
    const bool counts = limitType == 2   ? at.Date() == call.now.Date()
                        : limitType == 3 ? at.Year() == call.now.Year() && at.Month() == call.now.Month()
                                         : true;
    if (counts) bought += purchase.at("amount").get<int>();
  }
  return bought;
}

/// Negative for no limit.
int RestOf(const Call& call, Facility facility, const Json& offer) {
  // Must be told apart from 0, which means sold out: BuyGoods skips its check only for negative
  // values.
  if (LimitTypeOf(facility, offer) == 0) return -1;
  // Held at 0, because a negative difference would read as no limit, for instance if the limit is
  // 3 and 5 have been bought.
  return std::max(0, LimitOf(facility, offer) - Bought(call, facility, offer));
}

// Pieces of equipment are rows of their own and are counted by kind, a character is either owned
// or not, and everything else has a stored count.
int HeldOf(const Call& call, const Resource& resource) {
  if (resource.category == EQUIPMENT_WEAPON || resource.category == EQUIPMENT_ARMOR ||
      resource.category == EQUIPMENT_ACCESSORY) {
    const EquipmentKind& kind = EquipmentKind::Of(resource.category);
    return static_cast<int>(SelectRows(call.account.Table(kind.table), {{kind.masterIdColumn, resource.id}}).size());
  }
  if (resource.category == CHARACTER)
    return FindRow(call.account.Table("user_character"), {{"character_id", resource.id}}) ? 1 : 0;
  return CountHeld(call, resource.category, resource.id);
}

// Builds the row that the client shows for one offer. Columns that only one kind of shop has are
// read with a default, so every row has the same fields.
Json StockOf(const Call& call, Facility facility, const Json& offer) {
  const Json* window = facility == Facility::TRADE ? &offer : WindowOf(call, offer);
  // A missing window and an empty date both become null, so the client gets either a date text or
  // nothing.
  const auto bound = [&](const char* column) -> Json {
    const std::string text = window ? SafeLoad<std::string>(*window, column) : "";
    return text.empty() ? Json() : Json(text);
  };
  const Json begin = bound("begin_at");
  // Goods on sale since 1 June 00:00 are new until just before 4 June 00:00. Without a begin date
  // they are never new.
  const bool isNew = begin.is_string() && call.now - DateTime::Parse(begin.get<std::string>()) < NEW_FOR;
  const Resource goods{offer.at("resource_type").get<EItemCategory>(), offer.at("resource_id"),
                       SafeLoad<int>(offer, "amount")};
  return {{"id", offer.at("id")},
          {"sort", offer.at("sort")},
          {"sale_class_id", SafeLoad<int>(offer, "sale_class_id")},
          {"sale_icon_id", SafeLoad<int>(offer, "sale_icon_id")},
          {"town_trade_shop_top_id", SafeLoad<int>(offer, "town_trade_shop_top_id")},
          {"resource_type", goods.category},
          {"resource_id", goods.id},
          {"price", PriceOf(call, facility, offer)},
          {"amount", UnitsOf(call, facility, offer)},
          {"rest_amount", RestOf(call, facility, offer)},
          {"sale_limit_type", LimitTypeOf(facility, offer)},
          {"sale_limit_num", LimitOf(facility, offer)},
          {"possession_num", HeldOf(call, goods)},
          {"begin_at", begin},
          {"end_at", bound("end_at")},
          {"is_new", isNew}};
}

void ListGoods(Call& call) {
  const Facility facility = RequestedFacility(call);
  Json stocks = Json::array();
  for (const Json& offer : call.master.Rows(OffersOf(facility))) {
    if (IsOnSale(call, facility, offer)) stocks.push_back(StockOf(call, facility, offer));
  }
  call.reply["shop_stocks"] = stocks;
  // Sent along so that the client can show current holdings beside the goods; for trades these
  // include the medals that pay.
  if (facility == Facility::ITEM) call.reply["user_item_material"] = StocksOf(call, "user_item_material");
  if (facility == Facility::TRADE) call.reply["user_item_medal"] = StocksOf(call, "user_item_medal");
}

/// The medal that pays for a trade.
int MedalOf(const Call& call, const Json& offer) {
  return call.master.Get("m_town_trade_shop_top", offer.at("town_trade_shop_top_id").get<int>()).at("medal_id");
}

// Buys a list of offers from one shop. Entry i of "ids" belongs to entry i of "amount_list", and
// each pair is checked, paid, granted and recorded before the next begins. If an offer with a
// limit is named twice, the second entry therefore already sees the first one's purchase.
void BuyGoods(Call& call) {
  const Facility facility = RequestedFacility(call);
  const std::vector<int> ids = call.request.Ints("ids");
  const std::vector<int> amounts = call.request.Ints("amount_list");
  if (ids.empty() || ids.size() != amounts.size()) Refuse("購入する品の指定が正しくありません。");

  for (std::size_t i = 0; i < ids.size(); ++i) {
    const Json& offer = call.master.Get(OffersOf(facility), ids[i]);
    const int amount = amounts[i];
    // This also keeps a negative amount from turning the cost into a gain.
    if (amount < 1) Refuse("購入する数が正しくありません。");
    if (!IsOnSale(call, facility, offer)) Refuse("販売期間が終了しました。");
    // The client sends the sale window of the first goods that it showed, so an old list is caught here.
    if (i == 0 && facility != Facility::TRADE && call.request.Int("token") != SafeLoad<int>(offer, "town_date_id")) {
      Refuse("販売期間が終了しました。");
    }
    const int rest = RestOf(call, facility, offer);
    // The limit counts purchases, not pieces: an amount of 2 on an offer that brings 10 uses up 2.
    if (rest >= 0 && amount > rest) Refuse("購入できる回数を超えています。");

    // Widened before multiplying, since price times amount may exceed 32 bits.
    const std::int64_t cost = static_cast<std::int64_t>(PriceOf(call, facility, offer)) * amount;
    if (facility == Facility::TRADE) {
      Spend(call, {MEDAL, MedalOf(call, offer), static_cast<int>(cost)});
    } else {
      SpendGold(call, cost);
    }
    const int units = UnitsOf(call, facility, offer);
    // Goods are granted one purchase at a time, and room is tested before each, as every grant
    // takes some of it. An amount of 3 on a bundle of 10 makes three grants of 10.
    for (int n = 0; n < amount; ++n) {
      const Resource goods{offer.at("resource_type").get<EItemCategory>(), offer.at("resource_id"), units};
      if (!HasRoomFor(call, goods)) Refuse("所持数の上限を超えるため購入できません。");
      Grant(call, goods);
    }
    // Offers without a limit are not recorded, as nothing would ever count their rows.
    if (LimitTypeOf(facility, offer) != 0) {
      call.account.Table(PURCHASES).push_back({{"shop_type", static_cast<int>(facility)},
                                               {"id", ids[i]},
                                               {"amount", amount},
                                               {"bought_at", call.now.ToString()}});
    }
  }
  call.Include("user_status");
}

void SellMaterials(Call& call) {
  const std::vector<int> ids = call.request.Ints("ids");
  const std::vector<int> amounts = call.request.Ints("amount_list");
  if (ids.empty() || ids.size() != amounts.size()) Refuse("売却する品の指定が正しくありません。");
  // The materials are taken before the gold for them is added, so the payment rests on Spend
  // having gone through.
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (amounts[i] < 1) Refuse("売却する数が正しくありません。");
    const Json& material = call.master.Get("m_item_material", ids[i]);
    Spend(call, {MATERIAL, ids[i], amounts[i]});
    AddTo(call.account.Status(), "coin_2nd_free",
          static_cast<std::int64_t>(material.at("sale_price").get<int>()) * amounts[i]);
  }
  call.reply["user_item_material"] = StocksOf(call, "user_item_material");
  call.Include("user_status");
}

/// A piece that is locked or worn cannot be sold; its runes go with it.
void SellPiece(Call& call, EEquipmentType type, int pieceID) {
  // The kind supplies the table and column names, so that weapons, armor and accessories share
  // this code.
  const EquipmentKind& kind = EquipmentKind::Of(type);
  const Json& piece = call.account.Get(kind.table, {{"id", pieceID}});
  if (SafeLoad<int>(piece, "is_locked") != 0) Refuse("ロック中の装備は売却できません。");
  // Ids are looked up together with the category, because each kind of equipment has its own table
  // and the same id may occur in several.
  if (call.account.Find("user_character_equipment", {{"category", ToInt(type)}, {"user_equipment_id", pieceID}})) {
    Refuse("装備中の装備は売却できません。");
  }
  // The master row must be found before the piece is removed, because "piece" refers to the stored
  // row and is not valid afterwards.
  const Json& row = call.master.Get(kind.masterTable, piece.at(kind.masterIdColumn).get<int>());
  AddTo(call.account.Status(), "coin_2nd_free", SafeLoad<int>(row, "sale_price"));
  RemoveRows(call.account.Table(kind.table), {{"id", pieceID}});
  // A kind without a table of runes has a null pointer here.
  if (kind.signTable) RemoveRows(call.account.Table(kind.signTable), {{kind.signOwnerColumn, pieceID}});
}

void SellEquipment(Call& call) {
  using enum EEquipmentType;
  int sold = 0;
  // Pairs each request field with the type of its ids; all three may be used in a single request.
  for (const auto& [field, type] : {std::pair("user_weapon_ids", WEAPON), std::pair("user_armor_ids", ARMOR),
                                    std::pair("user_accessory_ids", ACCESSORY)}) {
    for (const int id : call.request.Ints(field)) {
      SellPiece(call, type, id);
      ++sold;
    }
  }
  // Tested after the loops, because an empty list for one kind is fine as long as another names a
  // piece.
  if (sold == 0) Refuse("売却する装備を選んでください。");
  call.Include("user_status");
}

const Routes ROUTES = {{"/town_shop/index", ListGoods},
                       {"/town_shop/buy", BuyGoods},
                       {"/town_shop/sell", SellMaterials},
                       {"/equipment/sell", SellEquipment}};

}  // namespace
}  // namespace VL::Sandbox
