#include "assets/AssetManager.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "engine/Ui.h"
#include "engine/tween/Tween.h"
#include "scenario/effects/EffectBase.h"

namespace VL {
namespace {

constexpr float FADE_IN_SECONDS = 2;
constexpr float FADE_OUT_SECONDS = 1;

/// The name becomes part of an asset's path.
bool StaysInItsFolder(std::string_view name) { return !name.starts_with('/') && !Strings::Contains(name, ".."); }

/// Snow, embers, motes of light: a downloaded template of particles, one at a time.
class EffectSceneMotion : public EffectBase {
 public:
  EffectSceneMotion() : EffectBase(Phase::Fastest, {EEffect::SCENE_MOTION_ON, EEffect::SCENE_MOTION_OFF}) {}

  void Init() override { GetNode().DestroyChildren(); }

  void Exec(EEffect id, const std::string& param, const ScenarioTalkData&) override {
    if (id == EEffect::SCENE_MOTION_OFF) return Stop();
    if (!StaysInItsFolder(param)) return LogError("paramater error > " + param);
    if (!_motionObj) _motionObj = AssetManager::LoadScenaioEffect(param, GetNode());
    if (_motionObj) Fade(0, 1, FADE_IN_SECONDS);
  }

  void Stop() override {
    if (!_motionObj) return;
    // It is let go of at once, so that another motion can begin while it fades.
    Fade(1, 0, FADE_OUT_SECONDS).OnComplete(_motionObj, &Node::Destroy);
    _motionObj = nullptr;
  }

  void Clear() override { Stop(); }

 private:
  Tween Fade(float from, float to, float seconds) {
    Tween::KillFade(_motionObj);
    _motionObj->SetAlpha(from);
    return Tween::Fade(_motionObj, to, seconds);
  }

  Ref<Node> _motionObj;
};

const RegisterComponent<EffectSceneMotion> REGISTRATION("EffectSceneMotion");

}  // namespace
}  // namespace VL
