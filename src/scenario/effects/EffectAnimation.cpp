#include <map>

#include "base/Log.h"
#include "base/Strings.h"
#include "engine/Ui.h"
#include "scenario/effects/EffectBase.h"
#include "ui/PartsEffect.h"

namespace VL {
namespace {

/// Plays effect rigs over the scene, each number once at a time.
class EffectAnimation : public EffectBase {
 public:
  EffectAnimation() : EffectBase(Phase::Fastest, {EEffect::PLAY_ANIMATION_ON, EEffect::PLAY_ANIMATION_OFF}) {}

  void Exec(EEffect id, const std::string& param, const ScenarioTalkData&) override {
    const int number = Strings::TryParseInt(param).value_or(0);
    if (number == 0) return LogError("paramater error > " + param);

    _isNext = true;
    Ref<PartsEffect>& effect = _htEffects[number];
    if (id == EEffect::PLAY_ANIMATION_OFF) {
      if (effect) effect->GetNode().DestroyNow();
    } else if (!effect) {
      effect = PartsEffect::Create(number, {this, &EffectAnimation::Stop});
      effect->SetParent(GetNode());
      // One that loops stays until it is switched off, so the scene cannot wait for it.
      _isNext = PartsEffect::IsLooping(number);
    }
  }

  void Clear() override {
    GetNode().DestroyChildren();
    _htEffects.clear();
  }

 private:
  std::map<int, Ref<PartsEffect>> _htEffects;
};

const RegisterComponent<EffectAnimation> REGISTRATION("EffectAnimation");

}  // namespace
}  // namespace VL
