/*
 * Answers the home page and turns collected EP into books. Index sends the open banners, grants
 * the day's login bonuses, and adds the badges and the arena schedule. The bonuses come before the
 * badges, so that gifts sent on this visit can count towards the present box badge. The date of
 * the last bonus sits on the player's status and each campaign's progress on the account, and
 * together they decide which reward is next.
 */
#include <algorithm>

#include "base/DictionaryExtension.h"
#include "sandbox/server/ArenaWorld.h"
#include "sandbox/server/Gifts.h"
#include "sandbox/server/News.h"
#include "sandbox/server/Rewards.h"
#include "sandbox/server/Routes.h"

namespace VL::Sandbox {
namespace {

constexpr int REPEATING_CAMPAIGN = 1;
constexpr int REWARD_SLOTS = 3;
constexpr int POT_ID = 1;
constexpr int SMALL_BOOK = 10301;
constexpr int LARGE_BOOK = 10302;

Json OpenBanners(const Call& call, const std::string& table) {
  Json banners = Json::array();
  // Taken by value, since the dates are erased from the copy and the master row must keep them.
  for (Json banner : call.master.Rows(table)) {
    if (!call.IsOpen(banner)) continue;
    for (const char* date : {"begin_at", "end_at"}) {
      if (SafeLoad<std::string>(banner, date).empty()) banner.erase(date);
    }
    banners.push_back(std::move(banner));
  }
  return banners;
}

void SendRewardsOf(Call& call, const Json& day) {
  for (int slot = 1; slot <= REWARD_SLOTS; ++slot) {
    // Builds the column's name from the slot: "resource_type" in slot 2 reads "resource_type_2".
    const auto column = [&](const char* name) { return day.at(fmt::format("{}_{}", name, slot)).get<int>(); };
    // A type of 0 marks an unused slot. The slots after it are still read.
    if (column("resource_type") == 0) continue;
    SendGift(call, {static_cast<EItemCategory>(column("resource_type")), column("resource_id"), column("amount")},
             "ログインボーナスです。");
  }
}

// On the day's first visit, every open campaign moves on by a day.
Json GrantLoginBonuses(Call& call) {
  Json granted = Json::array();
  const std::optional<DateTime> last = GetDateTimeNull(call.account.Status(), "login_bonus_last_date");
  // Only the dates count, so visits at 23:50 and 00:10 both get a bonus. A stored date later than
  // today grants nothing either.
  if (last && last->Date() >= call.now.Date()) return granted;
  call.account.Status()["login_bonus_last_date"] = call.now.ToString();

  for (const Json& campaign : call.master.Rows("m_login_bonus")) {
    const Json days = call.master.Where("m_login_bonus_detail", "login_bonus_id", campaign.at("id"));
    if (!call.IsOpen(campaign) || days.empty()) continue;
    // Object keys must be text, so the id 12 becomes "12".
    const std::string key = campaign.at("id").dump();
    size_t index = SafeLoad<int>(call.account["login_bonus_days"], key);
    // The stored number is how many days have been taken. With 7 days and 7 taken, a repeating
    // campaign wraps to index 0, grants the first day again and stores 1. Any other campaign stays
    // at 7 and is skipped below as finished.
    if (campaign.at("type") == REPEATING_CAMPAIGN) index %= days.size();
    if (index >= days.size()) continue;
    call.account["login_bonus_days"][key] = index + 1;
    SendRewardsOf(call, days[index]);
    granted.push_back({{"login_bonus_id", campaign.at("id")}, {"days_index", days[index].at("days_index")}});
  }
  return granted;
}

void Index(Call& call) {
  call.reply["banner_pickup"] = OpenBanners(call, "m_banner_pickup");
  call.reply["banner_extra"] = OpenBanners(call, "m_banner_extra");
  call.reply["login_bonuses"] = GrantLoginBonuses(call);
  call.reply["badges"] = {{"information", HasFreshNews(call)}, {"present_box", !WaitingGifts(call).empty()}};
  // exchange() returns the old value, which is null on the first visit and so differs from true.
  call.reply["is_first"] = std::exchange(call.account["has_visited_home"], true) != true;
  call.reply.update(ArenaWorld::Schedule(call));
}

// Every `threshold` points make a small book, and every `exp_small_limit` of those a large one. The rest stays.
void ExchangeEp(Call& call) {
  const Json& pot = call.master.Get("m_exp_pot", POT_ID);
  const int price = pot.at("threshold"), smallPerLarge = pot.at("exp_small_limit");
  // With a threshold of 100, 10 small books to a large one and 2350 EP, this gives 23 books. 2300
  // EP are taken and 50 stay, and the player gets 2 large books and 3 small ones.
  const int books = call.account.Status().at("ep").get<int>() / price;
  if (books == 0) Refuse("EPが足りません。");
  AddTo(call.account.Status(), "ep", -books * price);

  Json& items = call.reply["items"] = Json::array();
  for (const Resource reward : {Resource{EItemCategory::NORMAL_ITEM, LARGE_BOOK, books / smallPerLarge},
                                Resource{EItemCategory::NORMAL_ITEM, SMALL_BOOK, books % smallPerLarge}}) {
    // Either size can come to 0: 7 books at 10 to a large one make no large book, and 20 leave no
    // small one.
    if (reward.amount == 0) continue;
    Grant(call, reward);
    items.push_back(reward.ToRow());
  }
}

const Routes ROUTES = {{"/home/index", Index}, {"/user/exchange_ep", ExchangeEp}};

}  // namespace
}  // namespace VL::Sandbox
