/*
 * Answers the movie code by playing one fixed effect, with its own music, on a screen node. Exec
 * clears _isNext and hands Stop to the effect as its callback; Stop brings the earlier audio back
 * and empties the screen.
 */
#include "assets/AssetManager.h"
#include "base/Strings.h"
#include "engine/Ui.h"
#include "scenario/effects/EffectBase.h"
#include "ui/PartsEffect.h"

namespace VL {
namespace {

constexpr int OPENING_MOVIE = 1;
constexpr int OPENING_EFFECT = 9007;
constexpr char OPENING_MUSIC[] = "BGM/19";

/// Plays the opening film, with its own music.
class EffectMovie : public EffectBase {
 public:
  EffectMovie() : EffectBase(Phase::FadeIn, {EEffect::MOVIE}) {}

  void Bind(Binder& children) override { children(_screen, "movieScreen"); }

  void Exec(EEffect, const std::string& param, const ScenarioTalkData&) override {
    // A param that is not a number compares unequal, and is passed over like any number but 1.
    if (Strings::TryParseInt(param) != OPENING_MOVIE) return;
    _isNext = false;
    AssetManager::Inst().LoadPlayAudio(OPENING_MUSIC);
    _screen->SetActive(true);
    PartsEffect::Create(OPENING_EFFECT, {this, &EffectMovie::Stop})->SetParent(*_screen);
  }

  void Stop() override {
    EffectBase::Stop();
    AssetManager::Inst().LoadPrevAudio();
    _screen->DestroyChildren();
    _screen->SetActive(false);
  }

 private:
  Ref<Node> _screen;
};

const RegisterComponent<EffectMovie> REGISTRATION("EffectMovie");

}  // namespace
}  // namespace VL
