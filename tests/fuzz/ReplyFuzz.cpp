// Fuzzes: src/net/APIResponse.cpp src/net/StoreMerge.cpp src/net/replies src/player/records
// Fuzzes: src/player/UserDataManager.cpp src/base/DataSerializer.cpp src/base/DictionaryExtension.cpp
// Fuzzes: src/base/DateTime.cpp

// Any bytes as a server's reply: decoding, every merge and every reply record may refuse them, but must not crash.

#include "base/Clock.h"
#include "base/Constants.h"
#include "engine/core/Engine.h"
#include "net/APIResponse.h"
#include "net/StoreMerge.h"
#include "net/replies/EventAchievementTop.h"
#include "net/replies/EventBillingTop.h"
#include "net/replies/EventBookTop.h"
#include "net/replies/EventComments.h"
#include "net/replies/EventExchangeEP.h"
#include "net/replies/EventGachaRate.h"
#include "net/replies/EventGachaResult.h"
#include "net/replies/EventGachaTop.h"
#include "net/replies/EventGuildBattleTop.h"
#include "net/replies/EventGuildIndex.h"
#include "net/replies/EventGuildMemoryStoneBoxTop.h"
#include "net/replies/EventGuildRecruit.h"
#include "net/replies/EventHomeIndex.h"
#include "net/replies/EventInformationTop.h"
#include "net/replies/EventPurchaseHistory.h"
#include "net/replies/EventScoutSheet.h"
#include "net/replies/EventSearchGuild.h"
#include "net/replies/EventSearchUser.h"
#include "net/replies/EventTownBlackSmithIndex.h"
#include "net/replies/EventTownShopTop.h"
#include "net/replies/EventUserRecruit.h"
#include "net/replies/EventUserTop.h"
#include "net/replies/ModelDCheck.h"
#include "net/replies/follow_list.h"
#include "net/replies/guild_battle_action_log.h"
#include "player/UserDataManager.h"

namespace VL::API {
namespace {

// Runs one reader and takes any std::exception as a refusal of the input. Anything else that is
// thrown, and any crash, gets through to the fuzzer.
void Attempt(const StoreMerge::Merge& read, const Json& reply) {
  try {
    read(reply);
  } catch (const std::exception&) {
    // The client answers this with its system-error dialog.
  }
}

// Builds each listed record from the same reply, from left to right. Each has an Attempt of its
// own, so a record that refuses does not keep the later ones from being tried. A type in the list
// needs only a constructor that takes a Json.
template <class... Record>
void AttemptRecords(const Json& reply) {
  (Attempt([](const Json& map) { const Record record(map); }, reply), ...);
}

// Fixed filler for the key and the initialisation vector, so that the same input takes the same
// path in every run.
Settings WithBodyKey() {
  Settings settings;
  settings.bodyKey.assign(32, 'k');
  settings.bodyIv.assign(16, 'v');
  return settings;
}

// Takes one input through the steps of a received reply. Everything is local, so no player data
// carries over to the next input, and the player, declared last, is destroyed before the clock,
// constants and engine.
void Receive(const std::string& body) {
  const ManualClock clock;
  const Constants constants(WithBodyKey());
  const Engine engine;
  UserDataManager player;

  // The same bytes are decoded under both content types. The first response is only constructed,
  // and the second goes on to the merges. Neither stands inside an Attempt, so a body that cannot
  // be decoded has to be reported through the status and not by an exception.
  const APIResponse encrypted({200, {{"Content-Type", "application/octet-stream"}}, body});
  const APIResponse response({200, {{"Content-Type", "application/json"}}, body});
  if (response.status != ResponseStatus::SUCCESS) return;
  if (response.serverTime) player.SetSystemTime(*response.serverTime);
  response.ToLogText();

  using namespace StoreMerge;
  const Merge load = [&](const Json& reply) { player.Initialize(reply); };
  // The load comes first, so the other merges run after the player has tried to take in the same
  // reply, even if it refused partway.
  for (const Merge& merge : std::initializer_list<Merge>{load, QuestMenu, QuestStart, Loadout(1), AbilityBoard,
                                                         OpenedPanels, ItemTarget, Expeditions, GachaPage}) {
    Attempt(merge, response.param);
  }
  AttemptRecords<EventAchievementTop, EventBillingTop, EventBookTop, EventComments, EventExchangeEP, EventGachaRate,
                 EventGachaResult, EventGachaTop, EventGuildBattleTop, EventGuildIndex, EventGuildMemoryStoneBoxTop,
                 EventGuildRecruit, EventHomeIndex, EventInformationTop, EventPurchaseHistory, EventScoutSheet,
                 EventSearchGuild, EventSearchUser, EventTownBlackSmithIndex, EventTownShopTop, EventUserRecruit,
                 EventUserTop, ModelDCheck, follow_list, guild_battle_action_log>(response.param);
}

}  // namespace
}  // namespace VL::API

// The input has no terminating zero, so its size goes along when it is copied into the string.
extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  VL::API::Receive(std::string(data, size));
  return 0;
}
