/*
 * Picks the scene effects of a row by phase, starts them and waits until they are over. PlayRow
 * passes one list from GetJustEffect through ExecEffects to WaitEffect. A tap while a movie runs
 * leads to SkipMovie, which stops it or, on a first viewing, asks beforehand.
 */
#include <algorithm>

#include "app/popup/PopupDialogSmall.h"
#include "base/Log.h"
#include "engine/Ui.h"
#include "scenario/ScenarioPresenter.h"

namespace VL {
namespace {

constexpr float DIALOG_SECONDS = 0.1f;

}  // namespace

ScenarioPresenter::Effects ScenarioPresenter::GetJustEffect(EffectBase::Phase phase,
                                                            const ScenarioTalkData& row) const {
  Effects effects = EffectsOf(row);
  std::erase_if(effects, [&](const TalkEffect& effect) {
    // IDs without a component are logged and dropped here, which lets ExecEffects and WaitEffect
    // use at() on the list.
    const auto served = GeneralEffect.find(effect.id);
    if (served != GeneralEffect.end()) return !served->second->IsJust(phase);
    LogError(fmt::format("not effect ID : {}", ToInt(effect.id)));
    return true;
  });
  return effects;
}

void ScenarioPresenter::ExecEffects(const Effects& effects, const ScenarioTalkData& row) {
  for (const auto& [id, val] : effects) GeneralEffect.at(id)->Exec(id, val, row);
}

Task ScenarioPresenter::WaitEffect(Effects effects) {
  const auto isOver = [this](const TalkEffect& effect) {
    if (_isTap && effect.id == EEffect::MOVIE) SkipMovie();
    return GeneralEffect.at(effect.id)->IsNext();
  };
  while (!std::ranges::all_of(effects, isOver)) co_await NextFrame();
  if (_confirmDialog) _confirmDialog->GetNode().DestroyNow();
}

void ScenarioPresenter::SkipMovie() {
  const Ref<EffectBase> movie = GeneralEffect.at(EEffect::MOVIE);
  if (!_model.IsFirst()) return movie->Stop();
  // The tap stays set while the question is open, so WaitEffect calls this again on each frame.
  if (_confirmDialog) return;

  _confirmDialog = PopupDialogSmall::Create();
  const auto keepWatching = [this] {
    // Without this the tap would still be set, and the next frame would ask again.
    _isTap = false;
    _confirmDialog->GetNode().DestroyNow();
  };
  // Once the movie has stopped, the wait for it takes the question away.
  _confirmDialog->Init(
      "CONFIRM", "ムービースキップしますか？", {movie, &EffectBase::Stop},
      {this, [this, keepWatching] { _confirmDialog->CallClosePopup({this, keepWatching}, DIALOG_SECONDS); }});
  _confirmDialog->CallOpenPopup({}, DIALOG_SECONDS);
}

}  // namespace VL
