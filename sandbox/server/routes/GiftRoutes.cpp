/*
 * Lists the gifts in an account's present box, page by page, and hands out those that the player
 * accepts. A gift is never removed here: receiving it sets "is_received", which moves it from the
 * waiting list to the history. WaitingGifts is open to the rest of the server and shares its test,
 * IsWaiting, with Receive.
 */
#include <algorithm>

#include "base/DictionaryExtension.h"
#include "sandbox/server/Gifts.h"
#include "sandbox/server/Rewards.h"
#include "sandbox/server/Routes.h"

namespace VL::Sandbox {
namespace {

constexpr const char* GIFTS = "user_present_box";
constexpr int PAGE_SIZE = 20;

// A gift whose deadline is this very moment is already lost.
bool IsWaiting(const Call& call, const Json& gift) {
  return gift.at("is_received") == 0 && GetDateTime(gift, "limited_at") > call.now;
}

void ReplyWithPage(Call& call, const Json& gifts, const char* dateColumn, bool isAscending) {
  auto sorted = gifts.get<std::vector<Json>>();
  std::ranges::stable_sort(sorted, {}, [&](const Json& gift) { return GetDateTime(gift, dateColumn); });
  // Reversing also turns round gifts of the same date, so the one added last comes first.
  if (!isAscending) std::ranges::reverse(sorted);
  // The number of all gifts in the list, not of those on the page.
  call.reply["total_present_count"] = sorted.size();
  call.reply[GIFTS] = PageOf(sorted, call.request.Int("page"), PAGE_SIZE);
}

// Sorts 1 and 2 go by arrival, 3 and 4 by deadline; the even ones ascend.
void Index(Call& call) {
  const int sort = call.request.Int("sort");
  ReplyWithPage(call, WaitingGifts(call), sort <= 2 ? "created_at" : "limited_at", sort % 2 == 0);
}

void History(Call& call) {
  ReplyWithPage(call, SelectRows(call.account.Table(GIFTS), {{"is_received", 1}}), "updated_at", false);
}

void Receive(Call& call) {
  Json errors = Json::array(), unReceives = Json::array();
  for (const int id : call.request.Ints("ids")) {
    Json* gift = call.account.Find(GIFTS, {{"id", id}});
    if (!gift || !IsWaiting(call, *gift)) {
      errors.push_back(id);
    } else if (const Resource resource = Resource::FromRow(*gift); !HasRoomFor(call, resource)) {
      unReceives.push_back(id);
    } else {
      // Marked at once, so an id named twice in the request is granted the first time and lands in
      // the errors the second.
      gift->update({{"is_received", 1}, {"updated_at", call.now.ToString()}});
      Grant(call, resource);
    }
  }
  call.reply.update({{"errors", errors}, {"un_receives", unReceives}});
  call.Include("user_status");
}

const Routes ROUTES = {
    {"/present_box/index", Index}, {"/present_box/history", History}, {"/present_box/receive", Receive}};

}  // namespace

Json WaitingGifts(const Call& call) {
  Json waiting = Json::array();
  for (const Json& gift : call.account.Table(GIFTS)) {
    if (!IsWaiting(call, gift)) continue;
    waiting.push_back(gift);
    // Only the copy for the reply gets the date; the gift in the account stays as it is.
    if (!gift.contains("updated_at")) waiting.back()["updated_at"] = gift.at("created_at");
  }
  return waiting;
}

}  // namespace VL::Sandbox
