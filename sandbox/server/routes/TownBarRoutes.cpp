/*
 * Handles the requests of the town bar, which pass from acceptable to accepted, achieved and
 * rewarded. A request without a row in the account counts as acceptable, and accepting it creates
 * the row. Achievement is not noticed when it happens: listing the requests tests the accepted
 * ones and moves those achieved on, so the list has to be fetched before a reward can be received.
 * Quest requests look at the clear record, expedition requests at the exploration gained since
 * acceptance.
 */
#include "master/Enums.h"
#include "sandbox/server/Rewards.h"
#include "sandbox/server/Routes.h"

namespace VL::Sandbox {
namespace {

/// The player's requests that are no longer waiting to be accepted, with their state.
constexpr char REQUESTS[] = "town_bar";
constexpr int REQUEST_MEDAL = 60002;
// Requests of any other class are treated as expedition requests.
constexpr int QUEST_REQUEST = 1;

// The numbers are both stored in the account and sent to the client, so they must not change.
enum class State { CAN_ACCEPT = 0, NOT_CLEARED = 1, CAN_RECEIVE = 2, RECEIVED = 3 };

State StateOf(const Call& call, int requestID) {
  const Json* stored = FindRow(call.account.Table(REQUESTS), {{"id", requestID}});
  return stored ? static_cast<State>(stored->at("status").get<int>()) : State::CAN_ACCEPT;
}

void SetState(Call& call, int requestID, State state) {
  call.account.FindOrAdd(REQUESTS, {{"id", requestID}})["status"] = static_cast<int>(state);
}

/// How far the player has explored an expedition: the progress of all its squares together.
int ExploredOf(const Call& call, int expeditionID) {
  const Json& records = call.account["expeditions"];
  // Before any expedition has been recorded there is no list, and nothing counts as explored.
  if (!records.is_array()) return 0;
  int explored = 0;
  for (const Json& record : records) {
    if (record.at("id") != expeditionID) continue;
    // Squares with progress 30 and 20 add 50 to the total.
    for (const Json& square : record.value("squares", Json::array())) explored += SafeLoad<int>(square, "progress");
  }
  return explored;
}

/// An accepted quest request is achieved once its quest has been cleared; an expedition request once a party has
/// explored more of its expedition than there was when it was accepted.
bool IsAchieved(const Call& call, const Json& request) {
  const int target = request.at("bar_class_value");
  if (request.at("bar_class_id") != QUEST_REQUEST) {
    const Json* stored = FindRow(call.account.Table(REQUESTS), {{"id", request.at("id")}});
    // The total must exceed the one noted on acceptance: accepted at 120, the request is still
    // open at 120 and achieved at 121.
    return stored && ExploredOf(call, target) > SafeLoad<int>(*stored, "explored_at_accept");
  }
  const Json* record = FindRow(call.account.Table("quest_records"), {{"quest_id", target}});
  // Clears from before the acceptance count too, so a request for a quest already cleared is
  // achieved at the next listing.
  return record && SafeLoad<int>(*record, "clear_count") > 0;
}

void ListRequests(Call& call) {
  Json requests = Json::array();
  for (const Json& request : call.master.Rows("m_town_bar")) {
    const int id = request.at("id");
    if (StateOf(call, id) == State::NOT_CLEARED && IsAchieved(call, request)) SetState(call, id, State::CAN_RECEIVE);
    // The state is read again, because the line above may just have changed it.
    requests.push_back({{"id", id}, {"status", static_cast<int>(StateOf(call, id))}});
  }
  call.reply["requests"] = requests;
}

// Finds the requested row and refuses unless it is in the expected state. This keeps the steps in
// order and stops a reward from being received twice.
const Json& RequestedOne(Call& call, State expected, const char* refusal) {
  const Json& request = call.master.Get("m_town_bar", call.request.Int("request_id"));
  if (StateOf(call, request.at("id")) != expected) Refuse(refusal);
  return request;
}

void AcceptRequest(Call& call) {
  const Json& request = RequestedOne(call, State::CAN_ACCEPT, "この依頼は受諾できません。");
  SetState(call, request.at("id"), State::NOT_CLEARED);
  if (request.at("bar_class_id") != QUEST_REQUEST) {
    // SetState has already created the row, so this finds it and adds the starting point that
    // IsAchieved measures from.
    call.account.FindOrAdd(REQUESTS, {{"id", request.at("id")}})["explored_at_accept"] =
        ExploredOf(call, request.at("bar_class_value"));
  }
}

void ReceiveReward(Call& call) {
  const Json& request = RequestedOne(call, State::CAN_RECEIVE, "この依頼の報酬は受け取れません。");
  // Money, medals and a resource are independent rewards; a request may give several of them, and
  // amounts of 0 are skipped.
  if (const int money = request.at("reward_money"); money > 0) Grant(call, {EItemCategory::MONEY, 0, money});
  if (const int medals = request.at("reward_medal"); medals > 0)
    Grant(call, {EItemCategory::MEDAL, REQUEST_MEDAL, medals});
  if (SafeLoad<int>(request, "resource_type") != 0)
    GrantOrSendGift(call, Resource::FromRow(request), "酒場の依頼の報酬です。");
  // No route leads on from this state, so each request can be done once.
  SetState(call, request.at("id"), State::RECEIVED);
  call.Include("user_status");
}

const Routes ROUTES = {
    {"/town_bar/index", ListRequests}, {"/town_bar/accept", AcceptRequest}, {"/town_bar/receive", ReceiveReward}};

}  // namespace
}  // namespace VL::Sandbox
