// Fuzzes: src/battle/rules/QuestBattleData.cpp src/battle/rules/BoostTurn.cpp src/platform/CacheSystem.cpp
// Fuzzes: src/player/combat src/player/StoredForm.cpp

#include <cstdint>
#include <cstdlib>

#include "battle/rules/QuestBattleData.h"
#include "platform/CacheSystem.h"
#include "player/UserDataManager.h"
#include "tests/fuzz/LocalFile.h"

// The battle to resume, as a damaged or tampered file may hold it. What reads and holds together must be found by
// every id that the turn order names, and must come back the same through another save.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static VL::Fuzz::LocalFile device;
  const char* key = VL::UserDataManager::BattleFileName;
  device.Plant(VL::CacheSystem::ToPath(key), data, size);
  const auto saved = VL::CacheSystem::Load<VL::QuestBattleData>(key);
  if (!saved || !saved->IsWhole()) return 0;
  for (const int id : saved->_turnSet) {
    if (!saved->Find(id)) std::abort();
  }
  for (const int id : saved->_battleAll) {
    if (!saved->GetBattleStatus(id)) std::abort();
  }
  VL::CacheSystem::Save(key, *saved);
  const auto again = VL::CacheSystem::Load<VL::QuestBattleData>(key);
  if (!again || VL::Json(*again) != VL::Json(*saved)) std::abort();
  return 0;
}
