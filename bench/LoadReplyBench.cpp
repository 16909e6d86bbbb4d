// Taking over the load reply of a player with 500 characters and 5,000 pieces of equipment, against parsing it alone.

#include <benchmark/benchmark.h>

#include "base/Clock.h"
#include "base/Files.h"
#include "engine/core/Engine.h"
#include "net/APIResponse.h"
#include "player/UserDataManager.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/StoreTables.h"
#include "tests/support/TempFolder.h"

namespace VL {
namespace {

/// The veteran's reply, with its rows repeated under new ids.
HttpResponse BigReply() {
  // One table to enlarge: the column that gets the new ids, and how many rows the table ends up
  // with.
  struct Growth {
    const char* table;
    const char* idColumn;
    int rows;
  };
  constexpr Growth GROWTH[] = {
      {"user_character", "character_id", 500},  {"user_character_skill", "character_id", 1000},
      {"user_equipment_weapon", "id", 2000},    {"user_equipment_armor", "id", 2000},
      {"user_equipment_accessory", "id", 1000}, {"user_character_equipment", "user_equipment_id", 1500},
  };

  const ManualClock clock;
  const TempFolder state;
  Sandbox::Server server({Files::InstallFolder() / "content", state.Path(), "veteran"}, clock);
  Json reply;
  Sandbox::StoreTables::AddAll(reply, server.Player());

  for (const auto& [table, idColumn, rows] : GROWTH) {
    // Moves the veteran's rows out and leaves an empty list to refill. Each new row copies a
    // sample in turn and takes its own id: with three samples, id 1 copies sample 1 and id 3
    // copies sample 0. The table must have at least one row to start with, as the remainder is
    // taken by the number of samples.
    const Json samples = std::exchange(reply[table], Json::array());
    for (int id = 1; id <= rows; ++id) reply[table].emplace_back(samples.at(id % samples.size()))[idColumn] = id;
  }
  return {200, {{"Content-Type", "application/json"}}, reply.dump()};
}

void Parse(benchmark::State& state) {
  const HttpResponse http = BigReply();
  for (auto _ : state) benchmark::DoNotOptimize(Json::parse(http.body));
}

void Merge(benchmark::State& state) {
  const HttpResponse http = BigReply();
  const ManualClock clock;
  const Engine engine;
  UserDataManager player;
  // The reply text is built before the loop and stays untimed. The same player takes every pass,
  // so the flag is put back each time, and building the APIResponse counts towards the figure.
  for (auto _ : state) {
    player.IsInitialize = false;
    player.Initialize(APIResponse(http).param);
  }
}

BENCHMARK(Parse)->Name("LoadReply/parse")->Unit(benchmark::kMillisecond);
BENCHMARK(Merge)->Name("LoadReply/merge")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace VL
