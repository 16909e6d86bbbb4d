/*
 * Turns a ring by eight degrees a second and fades it in and out. Showing and hiding each stop the
 * running fade first; otherwise the end of an old fade-out could switch off a ring that has just
 * been shown again.
 */
#include "battle/stage/PartsAttackerCircle.h"

#include "engine/Ui.h"
#include "engine/tween/Tween.h"

namespace VL {
namespace {

const RegisterComponent<PartsAttackerCircle> REGISTRATION("PartsAttackerCircle");

constexpr float DEGREES_PER_SECOND = 8;

}  // namespace

void PartsAttackerCircle::Bind(Binder& children) { children(_attackerCircleImage, "ring"); }

void PartsAttackerCircle::Update() {
  _rotationZ += Engine::Inst().DeltaTime() * DEGREES_PER_SECOND;
  // Keeps the angle from growing without end. The excess is dropped, so 360.1 becomes 0.
  if (_rotationZ > 360) _rotationZ = 0;
  _attackerCircleImage->SetRotation(_rotationZ);
}

void PartsAttackerCircle::SetEnable() {
  SetActive(true);
  // It lies on the ground, under every figure of the field.
  GetNode().SetAsFirstSibling();
  _rotationZ = 0;
  Tween::KillFade(this);
  GetNode().SetAlpha(0);
  Tween::Fade(GetNode(), 1, 0.2f);
}

void PartsAttackerCircle::SetDisable() {
  Tween::KillFade(this);
  Tween::Fade(GetNode(), 0, 0.1f).OnComplete(this, [this] { SetActive(false); });
}

}  // namespace VL
