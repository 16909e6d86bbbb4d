// Fuzzes: src/platform/OptionFile.cpp src/base/Strings.cpp

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/OptionFile.h"
#include "tests/fuzz/LocalFile.h"

// The sound options, as a damaged file may hold them. Whatever was read is written so that it reads back the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static VL::Fuzz::LocalFile device;
  const std::filesystem::path file = device.Folder() / "options" / "Kt5f8jJia3b";
  device.Plant(file, data, size);

  bool isMusic = true, isSound = true;
  float music = 1, sound = 0.5f;
  int quality = 0;
  const auto options = [&] {
    return VL::OptionFile(file, {{"is_bgm", &isMusic},
                                 {"is_se", &isSound},
                                 {"volume_bgm", &music},
                                 {"volume_se", &sound},
                                 {"graphic_setting", &quality}});
  };
  options().Load();
  if (!std::isfinite(music) || !std::isfinite(sound)) std::abort();

  // Volumes are written to seven digits, so it is the written text that must come back the same.
  options().Save();
  const auto written = VL::Files::Read(file);
  isMusic = !isMusic;
  music = sound = -1;
  quality = -1;
  if (!options().Load()) std::abort();
  options().Save();
  if (VL::Files::Read(file) != written) std::abort();
  return 0;
}
