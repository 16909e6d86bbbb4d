/*
 * Keeps two balloons and the index of the one whose turn it is. DimPrevious works on the other one
 * and Say on the current one, and PassTurn swaps them between lines. PutFirst sets both heights at
 * once, so that one stands at 0 and the other a PITCH above.
 */
#include "scenario/view/ScenarioBalloonField.h"

#include <algorithm>

#include "engine/Ui.h"
#include "scenario/view/PartsBalloon.h"

namespace VL {
namespace {

const RegisterComponent<ScenarioBalloonField> REGISTRATION("ScenarioBalloonField");

}  // namespace

void ScenarioBalloonField::Bind(Binder& children) { children(_arPartsBalloon, "balloon"); }

void ScenarioBalloonField::Reset() {
  for (const Ref<PartsBalloon>& balloon : _arPartsBalloon) {
    balloon->EndAnim();
    balloon->SetActive(false);
  }
  _currentBalloon = 0;
}

void ScenarioBalloonField::DimPrevious() {
  const int previous = 1 - _currentBalloon;
  // After Reset neither balloon is active, so the first line has nothing to dim.
  if (!_arPartsBalloon[previous]->IsActive()) return;
  _arPartsBalloon[previous]->SetMainColor(false);
  // Lowest only until Say puts the new balloon there and lifts this one. Called after Say, it
  // would turn the two round.
  PutFirst(previous);
}

void ScenarioBalloonField::Say(SpeakerType speaker, BalloonType type, const std::string& text,
                               const std::vector<TipsInfo>& tips, const Action<int>& onKeyword) {
  PartsBalloon& balloon = *_arPartsBalloon[_currentBalloon];
  balloon.SetActive(true);
  balloon.SetBalloon(speaker, type, text);
  balloon.SetTips(tips, onKeyword);
  balloon.SetMainColor(true);
  PutFirst(_currentBalloon);
}

bool ScenarioBalloonField::AbsorbTap() {
  const auto moving = std::ranges::count_if(_arPartsBalloon, [](const auto& balloon) { return balloon->IsPlay(); });
  if (moving == MaxBalloon) {
    for (const Ref<PartsBalloon>& balloon : _arPartsBalloon) balloon->EndAnim();
  }
  return moving > 0;
}

void ScenarioBalloonField::PutFirst(int index) {
  _arPartsBalloon[index]->GetNode().SetAsFirstSibling();
  _arPartsBalloon[index]->GetNode().SetY(0);
  _arPartsBalloon[1 - index]->GetNode().SetY(PartsBalloon::PITCH);
}

}  // namespace VL
