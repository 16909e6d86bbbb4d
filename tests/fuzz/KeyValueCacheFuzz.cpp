// Fuzzes: src/platform/CacheSystem.cpp src/platform/Preferences.cpp src/player/records src/player/UserDataManagerQuest.cpp
// Fuzzes: src/platform/CachedText.cpp src/player/StoredForm.cpp

#include <cstdint>
#include <cstdlib>

#include "platform/CacheSystem.h"
#include "platform/CachedText.h"
#include "platform/Preferences.h"
#include "player/UserDataManager.h"
#include "player/records/user_quest_progress.h"
#include "tests/fuzz/LocalFile.h"

// The small records that the game reads back at start, as a damaged file may hold them: the quest in progress, the
// first-visit records (the tutorial pages' one in its stream form), and the stored preferences. What reads comes back
// the same through another save.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static VL::Fuzz::LocalFile device;
  const char* key = VL::UserDataManager::TempFileName;
  device.Plant(VL::CacheSystem::ToPath(key), data, size);

  if (const auto quest = VL::CacheSystem::Load<VL::API::user_quest_progress>(key)) {
    VL::CacheSystem::Save(key, *quest);
    const auto again = VL::CacheSystem::Load<VL::API::user_quest_progress>(key);
    if (!again || VL::Json(*again) != VL::Json(*quest)) std::abort();
  }
  VL::CacheSystem::Load<std::string>(key);
  if (const auto record = VL::CachedText::Decode({reinterpret_cast<const char*>(data), size});
      record && VL::CachedText::Decode(VL::CachedText::Encode(*record)) != record) {
    std::abort();
  }

  const std::filesystem::path file = device.Folder() / "preferences" / "prefs.json";
  device.Plant(file, data, size);
  VL::Preferences stored(file);
  stored.GetInt("data_version", -1);
  return 0;
}
