/*
 * Plays the sound whose number the param holds; a param that does not parse as a number is passed
 * over, and _isNext is left alone.
 */
#include "assets/AssetManager.h"
#include "base/Strings.h"
#include "engine/Ui.h"
#include "scenario/effects/EffectBase.h"

namespace VL {
namespace {

class EffectSE : public EffectBase {
 public:
  EffectSE() : EffectBase(Phase::Fastest, {EEffect::SE}) {}

  void Exec(EEffect, const std::string& param, const ScenarioTalkData&) override {
    if (const auto sound = Strings::TryParseInt(param)) AssetManager::Inst().LoadPlaySE(*sound);
  }
};

const RegisterComponent<EffectSE> REGISTRATION("EffectSE");

}  // namespace
}  // namespace VL
