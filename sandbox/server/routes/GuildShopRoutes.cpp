// The guild shop, where members spend the guild's coins ("point" of the guild).

#include <algorithm>
#include <set>

#include "sandbox/server/GuildWorld.h"
#include "sandbox/server/Rewards.h"
#include "sandbox/server/Routes.h"

namespace VL::Sandbox {
namespace {

// Counts rows of the shop, not pieces: a row with an "amount" of 5 uses up one of the ten.
constexpr int MOST_AT_ONCE = 10;

// Index and Buy share this test, so a row that is not listed cannot be bought by sending its id. A
// guild without "lv" counts as level 1.
bool IsOffered(const Call& call, const Json& guild, const Json& row) {
  return call.IsOpen(row) && SafeLoad<int>(row, "need_guild_level") <= guild.value("lv", 1);
}

Json GuildWithPoints(const Json& guild) {
  Json summary = GuildWorld::Summary(guild);
  summary["point"] = guild.value("point", 0);
  return summary;
}

void Index(Call& call) {
  GuildWorld::RequireAuthority(call, EGuildPostCategory::GUILD_SHOP_DISPLAY);
  const Json& guild = GuildWorld::Own(call);
  Json rows = Json::array();
  for (const Json& row : call.master.Rows("m_guild_shop")) {
    if (IsOffered(call, guild, row)) rows.push_back(row);
  }
  // Rows with the same "sort" keep their order from the master table.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const Json& a, const Json& b) { return SafeLoad<int>(a, "sort") < SafeLoad<int>(b, "sort"); });
  Json stocks = Json::array();
  for (const Json& row : rows) {
    const Resource goods = Resource::FromRow(row);
    stocks.push_back({{"id", row.at("id")},
                      {"resource_type", row.at("resource_type")},
                      {"resource_id", row.at("resource_id")},
                      {"price", row.at("price")},
                      {"amount", row.at("amount")},
                      {"possession_num", CountHeld(call, goods.category, goods.id)}});
  }
  call.reply["guild"] = GuildWithPoints(guild);
  call.reply["shop_stocks"] = stocks;
}

void Buy(Call& call) {
  GuildWorld::RequireAuthority(call, EGuildPostCategory::GUILD_SHOP_BUY);
  const std::vector<int> ids = call.request.Ints("stock_ids");
  if (ids.empty()) Refuse("商品を選択してください。");
  if (std::ssize(ids) > MOST_AT_ONCE) Refuse("一度に購入できるのは10個までです。");
  // A set drops repeats: the ids 3, 5, 3 leave two against three and are refused. Each row can
  // therefore be bought once per request.
  if (std::set<int>(ids.begin(), ids.end()).size() != ids.size()) Refuse("同じ商品が選ばれています。");
  Json& guild = GuildWorld::Own(call);
  std::vector<const Json*> rows;
  long long total = 0;
  // Every row is checked and added up before any coin is taken, so one bad id refuses the whole
  // purchase with nothing spent or granted.
  for (const int id : ids) {
    const Json* row = call.master.Find("m_guild_shop", id);
    if (!row || !IsOffered(call, guild, *row)) Refuse("販売していない商品が含まれています。");
    rows.push_back(row);
    total += row->at("price").get<int>();
  }
  const long long points = guild.value("point", 0LL);
  if (total > points) Refuse("ギルドコインが足りません。");
  // The whole sum is taken at once: 500 coins less prices of 120 and 200 leave 180. The check
  // above keeps this from going below 0.
  guild["point"] = points - total;
  for (const Json* row : rows) Grant(call, Resource::FromRow(*row));
  // Built after the payment, so the client gets the coins that are left.
  call.reply["guild"] = GuildWithPoints(guild);
}

const Routes ROUTES = {{"/guild_shop/index", Index}, {"/guild_shop/buy", Buy}};

}  // namespace
}  // namespace VL::Sandbox
