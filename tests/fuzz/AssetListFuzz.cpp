// Fuzzes: src/assets/AssetInfo.cpp src/assets/AssetPathsPackages.cpp src/engine/audio/AudioClip.cpp

#include <cstdint>
#include <cstdlib>
#include <string>

#include "assets/AssetInfo.h"
#include "assets/AssetPaths.h"
#include "engine/audio/AudioClip.h"

// What the asset server sends: the list of packages, the paths in them, and sound files.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  if (const auto list = VL::AssetInfo::Parse(bytes); list && !VL::AssetInfo::Parse(list->ToText())) std::abort();
  VL::AssetPaths::GetAssetPath(bytes);
  VL::AudioClip::FromBytes("clip", bytes);
  return 0;
}
