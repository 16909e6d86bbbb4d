/*
 * Reads effect parameters and runs at most one task per effect. Run replaces the current task, and
 * RunAndStop ends with the virtual Stop, so a subclass cleans up in its override. Run leaves
 * _isNext alone: an Exec that should hold up the scene sets it to false itself.
 */
#include "scenario/effects/EffectBase.h"

#include "base/Strings.h"
#include "ui/ColorUtils.h"

namespace VL {
namespace {

constexpr size_t RGB_DIGITS = 6, RGBA_DIGITS = 8;
constexpr std::pair<std::string_view, float> SHAKE_TIMES[] = {
    {"SHAKE_SHORT", 0.5f}, {"SHAKE_MIDDLE", 1.0f}, {"SHAKE_LONG", 2.0f}};

}  // namespace

Color EffectBase::CastColor(std::string_view param) {
  const std::string code = ColorUtils::GetColorCode(param);
  if (code.size() < RGB_DIGITS) return Color::WHITE;
  // Eight digits keep their alpha; any other length from six up is cut to six.
  return Color::Parse("#" + (code.size() == RGBA_DIGITS ? code : code.substr(0, RGB_DIGITS))).value_or(Color::WHITE);
}

float EffectBase::GetEffectTime(std::string_view param) {
  for (const auto& [name, seconds] : SHAKE_TIMES) {
    if (name == param) return seconds;
  }
  // Other values are whole seconds: "3" gives 3, and unreadable text gives 0.
  return static_cast<float>(Strings::TryParseInt(param).value_or(0));
}

void EffectBase::Stop() {
  _isNext = true;
  _coEffect.Stop();
}

void EffectBase::Run(Task routine) {
  _coEffect.Stop();
  _coEffect = StartTask(RunAndStop(std::move(routine)));
}

Task EffectBase::RunAndStop(Task routine) {
  co_await routine;
  Stop();
}

}  // namespace VL
