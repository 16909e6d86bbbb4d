// The gacha. Its tabs, their draws and what each can give are in the sandbox's "gacha_tabs". A draw of a select gacha
// is paid for at once, kept in the account's "gacha_pending" until the player takes it, and may be drawn again a few
// times before that.

#include <fmt/format.h>

#include <algorithm>

#include "master/MasterData.h"
#include "sandbox/server/Records.h"
#include "sandbox/server/Rewards.h"
#include "sandbox/server/Routes.h"

namespace VL::Sandbox {
namespace {

constexpr char TABS[] = "gacha_tabs";
// At most one draw is kept at a time: its "tab_id", "gacha_id", "character_ids" and
// "redraws_left".
constexpr char PENDING[] = "gacha_pending";
constexpr char DRAWN[] = "gacha_drawn";  // how often each gacha with a limit has been drawn

// The values of "gacha_type" that Pay can charge for; it refuses the others.
constexpr int STONES = 1;
constexpr int PAID_STONES = 2;
constexpr int TICKET = 3;
/// A featured character is this much likelier than the others of its rarity.
constexpr int PICK_UP_WEIGHT = 3;

// One entry of a tab's pool. The rate is that of this very character, not of its rarity.
struct Chance {
  int characterId;
  int rarity;
  bool isPickUp;
  double rate;  // percent
};

const Json& Tab(const Call& call, int tabId) {
  const Json* tab = call.master.Find(TABS, {{"tab_id", tabId}});
  if (!tab || !call.IsOpen(*tab)) Refuse("このガチャは終了しました。");
  return *tab;
}

// Chances asks this for each id of a pool, so a single id without a character makes the whole tab
// refuse its draws and its rate table.
int RarityOf(const Call& call, int characterId) {
  const auto* character = call.master.Typed().GetCharacter_ID(characterId);
  if (!character) Refuse("キャラクターが見つかりません。");
  return character->rarity;
}

// The rates that the rate table shows are the ones that the draw uses.
std::vector<Chance> Chances(const Call& call, const Json& tab) {
  const auto pickUps = SafeLoad<std::vector<int>>(tab, "pick_up");
  std::vector<Chance> chances;
  // The sum of the weights for each rarity. It has to be complete before any rate can be worked
  // out, hence the two loops.
  std::map<int, int> weights;
  for (const int id : SafeLoad<std::vector<int>>(tab, "pool")) {
    const bool isPickUp = std::ranges::find(pickUps, id) != pickUps.end();
    chances.push_back({id, RarityOf(call, id), isPickUp, 0});
    weights[chances.back().rarity] += isPickUp ? PICK_UP_WEIGHT : 1;
  }
  // Shares the rate of a rarity among its characters by weight. If rarity 5 has 3 percent, one
  // featured character and three others, the weights add up to 3 + 1 + 1 + 1 = 6: the featured one
  // gets 3 * 3 / 6 = 1.5 percent and the others 0.5 each.
  for (Chance& chance : chances) {
    // A rarity without a rate counts as 0, so its characters are listed but take no part of the
    // roll.
    const double rarityRate = tab.at("rarity_rate").value(std::to_string(chance.rarity), 0.0);
    chance.rate = rarityRate * (chance.isPickUp ? PICK_UP_WEIGHT : 1) / weights[chance.rarity];
  }
  return chances;
}

// Walks through the pool and takes each rate off the roll until it falls below zero. With rates of
// 1.5 and 0.5 at the front, a roll of 1.7 leaves 0.2 after the first and -0.3 after the second,
// which is drawn. The pool must not be empty.
int DrawOne(Call& call, const std::vector<Chance>& chances) {
  double roll = call.random.Range(0.0f, 100.0f);
  for (const Chance& chance : chances) {
    if ((roll -= chance.rate) < 0) return chance.characterId;
  }
  // Reached when the rates add up to less than the roll, be it only by rounding; the last
  // character takes what is left.
  return chances.back().characterId;
}

// Having redraws is what makes a gacha a select gacha; there is no other mark for it.
bool IsSelect(const Json& gacha) { return SafeLoad<int>(gacha, "redraws") > 0; }

// The counts are kept in a JSON object, whose keys are strings, so the id is turned into one here
// and in CountDraw alike.
int TimesDrawn(const Call& call, int gachaId) { return SafeLoad<int>(call.account[DRAWN], std::to_string(gachaId)); }

// A limit of 0 or less means no limit. With a limit of 3, the gacha is offered after 0, 1 and 2
// draws and gone after the third.
bool IsOffered(const Call& call, const Json& gacha) {
  const int limit = SafeLoad<int>(gacha, "limit");
  return limit <= 0 || TimesDrawn(call, gacha.at("id")) < limit;
}

// What the client shows of a gacha.
Json GachaOf(const Json& gacha, int restExecutionCount) {
  Json shown = Json::object();
  for (const char* column : {"id", "gacha_category", "gacha_type", "name", "description", "draw_num", "resource_id",
                             "price", "execution_count"}) {
    // A column that the gacha lacks is sent as 0, whatever its usual type, so the client finds
    // every key.
    shown[column] = gacha.value(column, Json(0));
  }
  shown["rest_execution_count"] = restExecutionCount;
  shown["discount_type"] = 0;
  shown["discount_begin_at"] = "";
  shown["discount_end_at"] = "";
  shown["gacha_bonuses"] = Json::array();
  if (gacha.contains("bonus")) {
    // A copy, since the number is meant for the reply and the row belongs to the master data.
    Json bonus = gacha.at("bonus");
    bonus["no"] = 1;
    shown["gacha_bonuses"].push_back(std::move(bonus));
  }
  return shown;
}

// The number means redraws for a select gacha and remaining draws for a limited one: a limit of 5
// after 2 draws gives 3. A gacha with neither gets 0, which does not mean that it is used up.
int RestOf(const Call& call, const Json& gacha) {
  if (IsSelect(gacha)) return SafeLoad<int>(gacha, "redraws");
  const int limit = SafeLoad<int>(gacha, "limit");
  return limit > 0 ? limit - TimesDrawn(call, gacha.at("id")) : 0;
}

void Index(Call& call) {
  const Json& pending = call.account[PENDING];
  const int pendingTab = SafeLoad<int>(pending, "tab_id");
  const int pendingGacha = SafeLoad<int>(pending, "gacha_id");
  Json tabs = Json::array();
  for (const Json& tab : call.master.Rows(TABS)) {
    if (!call.IsOpen(tab)) continue;
    Json gachas = Json::array();
    for (const Json& gacha : tab.at("gachas")) {
      // The gacha of a kept draw is shown without asking IsOffered, and with the redraws that are
      // left instead of its full number.
      if (gacha.at("id") == pendingGacha) {
        // A redraw from the result screen goes to the first gacha of the first tab.
        gachas.insert(gachas.begin(), GachaOf(gacha, SafeLoad<int>(pending, "redraws_left")));
      } else if (IsOffered(call, gacha)) {
        gachas.push_back(GachaOf(gacha, RestOf(call, gacha)));
      }
    }
    // A tab whose gachas have all reached their limits is not shown at all.
    if (gachas.empty()) continue;
    Json shown = {{"tab_id", tab.at("tab_id")},
                  {"sort", tab.at("sort")},
                  {"main_image_path", tab.at("main_image_path")},
                  {"image_path", tab.at("image_path")},
                  {"features", tab.value("features", Json::array())},
                  {"gachas", std::move(gachas)}};
    // Together with the insertion at the front of the gachas above, this puts the kept draw's
    // gacha where the client sends its redraw.
    if (tab.at("tab_id") == pendingTab) {
      tabs.insert(tabs.begin(), std::move(shown));
    } else {
      tabs.push_back(std::move(shown));
    }
  }
  call.reply["tabs"] = std::move(tabs);
  // Only while a draw is kept does the reply name its characters, and it does so as strings,
  // unlike the numbers in "gacha_pending".
  if (pending.is_object() && pending.contains("character_ids")) {
    Json ids = Json::array();
    for (const Json& id : pending.at("character_ids")) ids.push_back(std::to_string(id.get<int>()));
    call.reply["character_ids"] = std::move(ids);
  }
  call.reply["user_item"] = StocksOf(call, "user_item");
}

void RateTable(Call& call) {
  const Json& tab = Tab(call, call.request.Int("tab_id"));
  // The three rarities are there from the start, so that one without characters is sent as an
  // empty list instead of missing.
  Json byRarity = {{"3", Json::array()}, {"4", Json::array()}, {"5", Json::array()}};
  const auto chances = Chances(call, tab);
  for (const Chance& chance : chances) {
    const auto* illust = call.master.Typed().GetIllust_ID(chance.characterId);
    byRarity[std::to_string(chance.rarity)].push_back({{"character_id", chance.characterId},
                                                       {"character_name", illust ? std::string(illust->name) : ""},
                                                       {"pick_up", chance.isPickUp ? 1 : 0},
                                                       {"rate", chance.rate}});
  }
  // The pool and the rates belong to the tab, so one entry is enough, under the id of the tab's
  // first gacha.
  call.reply["table"] = Json::array({{{"gacha_id", tab.at("gachas").at(0).at("id")},
                                      {"total_character_cnt", chances.size()},
                                      {"rarity_rate", tab.at("rarity_rate")},
                                      {"character_rate", std::move(byRarity)}}});
}

// The count matters for tickets only: a price of 1 and a count of 10 take 10 tickets. For stones
// the price covers the whole draw, and Execute has checked the count.
void Pay(Call& call, const Json& gacha, int count) {
  const int price = gacha.at("price");
  switch (gacha.at("gacha_type").get<int>()) {
    case STONES: return SpendStones(call, price);
    case PAID_STONES: {
      Json& status = call.account.Status();
      // Checked before anything is taken off; having exactly the price is enough.
      if (SafeLoad<std::int64_t>(status, "coin_1st_paid") < price) Refuse("有償の聖錬石が不足しています。");
      return AddTo(status, "coin_1st_paid", -price);
    }
    case TICKET: return Spend(call, {EItemCategory::NORMAL_ITEM, gacha.at("resource_id"), count * price});
    default: Refuse("このガチャは引けません。");
  }
}

// Draws "draw_num" characters for each count, so 2 times a gacha of 10 gives 20. The draws are
// independent of each other, and the same character may come up again.
std::vector<int> Draw(Call& call, const Json& tab, const Json& gacha, int count) {
  const auto chances = Chances(call, tab);
  std::vector<int> drawn;
  for (int i = 0; i < count * gacha.at("draw_num").get<int>(); ++i) drawn.push_back(DrawOne(call, chances));
  return drawn;
}

/// Grants the characters; one that the player had, or drew twice, becomes ability points.
Json Grant(Call& call, const std::vector<int>& characterIds) {
  Json results = Json::array();
  for (const int id : characterIds) {
    const Json* owned = call.account.Find("user_character", {{"character_id", id}});
    // Has to be read before the grant, which raises the points of a character already owned.
    // Afterwards "owned" only serves as a yes or no, and the record is looked up afresh.
    const int pointsBefore = owned ? owned->at("app").get<int>() : 0;
    // The qualified name picks the Grant for a single resource, not this function for a list of
    // ids.
    Sandbox::Grant(call, {EItemCategory::CHARACTER, id, 1});
    const int points =
        owned ? call.account.Get("user_character", {{"character_id", id}}).at("app").get<int>() - pointsBefore : 0;
    results.push_back({{"resource_id", id}, {"app", points}, {"is_new", owned ? 0 : 1}});
  }
  return results;
}

// A select gacha's result, as the player would receive it; nothing is granted yet.
Json Preview(Call& call, const std::vector<int>& characterIds) {
  Json results = Json::array();
  // Stands in for the grants that do not happen here: with an unowned character drawn twice, the
  // first is new and the second already shows its ability points, just as Grant would report them.
  std::vector<int> seen;
  for (const int id : characterIds) {
    const bool had =
        call.account.Find("user_character", {{"character_id", id}}) || std::ranges::find(seen, id) != seen.end();
    seen.push_back(id);
    results.push_back({{"resource_id", id}, {"app", had ? DuplicatePoints(call, id) : 0}, {"is_new", had ? 0 : 1}});
  }
  return results;
}

// Counts one for each call, not for each character or ticket. Gachas without a limit are not
// counted.
void CountDraw(Call& call, const Json& gacha) {
  if (SafeLoad<int>(gacha, "limit") <= 0) return;
  Json& drawn = call.account[DRAWN];
  if (!drawn.is_object()) drawn = Json::object();
  const std::string key = std::to_string(gacha.at("id").get<int>());
  drawn[key] = SafeLoad<int>(drawn, key) + 1;
}

// All checks of the request come before the first change. After that there are three ways: a free
// redraw of the kept draw, a new draw of a select gacha, which is paid for and kept, and a plain
// draw, which is paid for and granted at once.
void Execute(Call& call) {
  const Request& request = call.request;
  // The client sends the tab's id as "token".
  const Json& tab = Tab(call, request.Int("token"));
  const Json* gacha = FindRow(tab.at("gachas"), {{"id", request.Int("gacha_id")}});
  if (!gacha || !Matches(*gacha, {{"gacha_category", request.Int("gacha_category")},
                                  {"gacha_type", request.Int("gacha_type")}})) {
    Refuse("このガチャは引けません。");
  }
  // The player pays what the screen showed or nothing: a price that differs from the current one
  // is refused.
  if (gacha->at("price") != request.Int("price")) Refuse("ガチャの内容が更新されました。");
  const bool isTicket = gacha->at("gacha_type") == TICKET;
  const int count = request.Int("execution_count");
  // Tickets may be used in any number from 1; other draws must name the very count that the gacha
  // sets.
  if (isTicket ? count < 1 : count != gacha->at("execution_count")) Refuse("回数が正しくありません。");

  Json& pending = call.account[PENDING];
  // A kept draw blocks every other gacha until it is taken. Its own gacha may be drawn again
  // without paying, each time replacing the kept characters: with 2 redraws the replies say 2,
  // then 1, then 0, and the next attempt is refused.
  if (pending.is_object() && pending.contains("gacha_id")) {
    if (pending.at("gacha_id") != gacha->at("id") || SafeLoad<int>(pending, "redraws_left") <= 0) {
      Refuse("引き直しはできません。");
    }
    const std::vector<int> drawn = Draw(call, tab, *gacha, 1);
    pending["character_ids"] = drawn;
    AddTo(pending, "redraws_left", -1);
    call.reply["gacha_result"] = Preview(call, drawn);
    call.reply["rest_execution_count"] = pending.at("redraws_left");
    return;
  }
  if (!IsOffered(call, *gacha)) Refuse("このガチャはこれ以上引けません。");
  if (IsSelect(*gacha)) {
    // Paid now, so that a draw kept for the player can always be taken, whatever the stones are spent on meanwhile.
    // The reply says nothing of the status, which is how the client tells a draw that is not yet taken; taking it
    // brings the status.
    Pay(call, *gacha, 1);
    call.Withhold("user_status");
    const std::vector<int> drawn = Draw(call, tab, *gacha, 1);
    pending = {{"tab_id", tab.at("tab_id")},
               {"gacha_id", gacha->at("id")},
               {"character_ids", drawn},
               {"redraws_left", gacha->at("redraws")}};
    call.reply["gacha_result"] = Preview(call, drawn);
    call.reply["rest_execution_count"] = gacha->at("redraws");
    return;
  }
  // Paying comes first, so that a refusal for lack of means comes before anything is counted or
  // granted.
  Pay(call, *gacha, count);
  CountDraw(call, *gacha);
  call.reply["gacha_result"] = Grant(call, Draw(call, tab, *gacha, isTicket ? count : 1));
  if (gacha->contains("bonus")) {
    // One bonus for each request, even if it used several tickets.
    SendGift(call, Resource::FromRow(gacha->at("bonus")), "ガチャのおまけです。");
    call.reply["gacha_bonuses"] = GachaOf(*gacha, 0).at("gacha_bonuses");
  }
  call.Include("user_status");
}

// Grants the very characters that were kept, with no new roll and no payment, since Execute has
// charged for them. The draw counts towards a limit here, not when it was made, so redraws do not
// use the limit up.
void ConfirmSelect(Call& call) {
  const Json pending = call.account.Take(PENDING);
  if (!pending.is_object() || !pending.contains("gacha_id")) Refuse("確定する召喚結果がありません。");
  const Json& tab = Tab(call, pending.at("tab_id"));
  const Json& gacha = *FindRow(tab.at("gachas"), {{"id", pending.at("gacha_id")}});
  CountDraw(call, gacha);
  call.reply["gacha_result"] = Grant(call, pending.at("character_ids").get<std::vector<int>>());
  call.Include("user_status");
}

const Routes ROUTES = {
    {"/gacha/index", Index},
    {"/gacha/rate_table", RateTable},
    {"/gacha/execute", Execute},
    {"/gacha/confirm_select_gacha", ConfirmSelect},
};

}  // namespace
}  // namespace VL::Sandbox
