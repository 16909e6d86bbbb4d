/*
 * Keeps the switch and the speed of automatic play and times how long a line stays up. PACES ties
 * each speed to its stored name, its seconds and its successor, and a change is written to the
 * preferences at once.
 */
#include "scenario/AutoSettings.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Engine.h"
#include "platform/Device.h"
#include "platform/Preferences.h"

namespace VL {
namespace {

using Speed = AutoSettings::Speed;

constexpr char PLAY_KEY[] = "scenario_auto";
constexpr char SPEED_KEY[] = "scenario_auto_speed";

struct Pace {
  Speed speed;
  std::string_view name;
  float secondsPerLine;
  Speed next;
};

constexpr Pace PACES[] = {{Speed::Normal, "Normal", 4, Speed::Fast},
                          {Speed::Fast, "Fast", 3, Speed::Fastest},
                          {Speed::Fastest, "Fastest", 2, Speed::Normal}};

// Dereferenced without a check, so each Speed needs its row in PACES.
const Pace& PaceOf(Speed speed) { return *std::ranges::find(PACES, speed, &Pace::speed); }

}  // namespace

void AutoSettings::Load() {
  const Preferences& prefs = Device::Inst().Prefs();
  _isPlay = prefs.GetInt(PLAY_KEY) != 0;
  const auto* stored = std::ranges::find(PACES, prefs.GetString(SPEED_KEY), &Pace::name);
  // A stored name that matches no row falls back to Normal.
  _speed = stored == std::end(PACES) ? Speed::Normal : stored->speed;
}

void AutoSettings::SetPlay(bool isPlay) {
  _isPlay = isPlay;
  Device::Inst().Prefs().SetInt(PLAY_KEY, isPlay ? 1 : 0);
}

void AutoSettings::SetNextSpeed() {
  _speed = PaceOf(_speed).next;
  Device::Inst().Prefs().SetString(SPEED_KEY, PaceOf(_speed).name);
}

// At Normal it turns true when more than 4 seconds have added up, and stays true until ResetCount.
bool AutoSettings::Count() {
  _timeCount += Engine::Inst().DeltaTime();
  return _timeCount > PaceOf(_speed).secondsPerLine;
}

}  // namespace VL
