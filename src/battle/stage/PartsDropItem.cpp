/*
 * Plays the short life of a treasure box. Init gives it the picture for its rank, and Animation
 * then starts a coroutine that destroys the node at its end.
 */
#include "battle/stage/PartsDropItem.h"

#include <fmt/format.h>

#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/tween/Tween.h"

namespace VL {
namespace {

const RegisterComponent<PartsDropItem> REGISTRATION("PartsDropItem");

constexpr float BOUNCE_HEIGHTS[] = {25, 17};

}  // namespace

Ref<PartsDropItem> PartsDropItem::Create(Node& parent) { return Instantiate<PartsDropItem>("PartsDropItem", parent); }

void PartsDropItem::Bind(Binder& children) { children(_box, "box"); }

void PartsDropItem::Init(int boxRank) { _box->LoadSprite(fmt::format("Textures/common/box_{}", boxRank)); }

void PartsDropItem::Animation() { StartTask(Bounce()); }

Task PartsDropItem::Bounce() {
  _box->SetColor(Color::WHITE.WithAlpha(0));
  // Not awaited, so the box bounces while it appears: a bounce takes 0.15 seconds, and the fade
  // ends during the second.
  Tween::Fade(_box, 1, 0.2f);
  for (const float height : BOUNCE_HEIGHTS) {
    // Runs alongside the first change of scale, which takes equally long.
    Tween::PunchPosition(_box, {0, height}, 0.1f).SetEase(Ease::InOutQuad);
    co_await Tween::PunchScale(_box, {-0.1f, 0.2f}, 0.1f).SetEase(Ease::InOutQuad);
    co_await Tween::PunchScale(_box, {0.2f, -0.1f}, 0.05f).SetEase(Ease::InOutQuad);
  }
  co_await Seconds(0.5f);
  co_await Tween::Fade(_box, 0, 0.5f);
  DestroyNode();
}

}  // namespace VL
