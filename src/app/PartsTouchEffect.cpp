/*
 * Plays a short burst of hexagons, rings and light at a touch. Init puts the pieces in their
 * starting look and starts Animate, which fades the node in, launches the tweens side by side,
 * waits and destroys the node. Bind has to fill the graphics before Init uses them.
 */
#include "app/PartsTouchEffect.h"

#include "base/Random.h"
#include "engine/Ui.h"
#include "engine/draw/Graphic.h"
#include "engine/tween/Tween.h"
#include "ui/ColorUtils.h"

namespace VL {
namespace {

const RegisterComponent<PartsTouchEffect> REGISTRATION("PartsTouchEffect");

using namespace ColorUtils;

constexpr float FADE_IN_TIME = 0.01f;
// Has to outlast the longest tween chain, that of the light, which ends after 0.16 + 0.16 + 0.8 =
// 1.12 seconds.
constexpr float LIFE_TIME = 5;

struct Tint {
  Color color;
  float duration;
  float delay = 0;
};

// Each delay counts from the end of the tint before it, not from the start of the sequence.
void TintInTurn(const Ref<Graphic>& graphic, std::initializer_list<Tint> tints) {
  const Tween sequence = Tween::Sequence(graphic);
  for (const Tint& tint : tints)
    sequence.AppendInterval(tint.delay).Append(Tween::Tint(graphic, tint.color, tint.duration));
}

// The small hexagons: where each may land, and when it grows and fades.
struct SmallHexagon {
  int fromX, toX, fromY, toY;
  float growDelay, fadeDelay;
};
constexpr SmallHexagon SMALL_HEXAGONS[] = {
    {-10, -30, -10, -90, 0.16f, 0.3f},
    {10, 50, 10, 30, 0.25f, 0.4f},
    {10, 50, -10, -30, 0.4f, 0.6f},
};

}  // namespace

Ref<PartsTouchEffect> PartsTouchEffect::Create(Node& parent) {
  return Instantiate<PartsTouchEffect>("PartsTouchEffect", parent);
}

void PartsTouchEffect::Bind(Binder& children) {
  children(_efLight1, "light")(_efLightFlare1, "flare")(_efTapHex, "hex")(_efCircleFlareInside, "ring");
}

void PartsTouchEffect::Init() {
  // Hides the whole effect until Animate fades it in, so the starting poses are not seen.
  GetNode().SetAlpha(0);
  for (const Ref<Graphic>& ring : _efCircleFlareInside) ring->SetColor(TouchBlue_w_1);
  _efTapHex[0]->SetColor(TouchBlue_1);
  // A generator of its own, so that taps do not change the game's rolls.
  RandomSource random(Engine::Inst().FrameCount());
  // Index 0 is the large hexagon, so the increment comes before the access and the three rows fill
  // elements 1 to 3. AnimateHexagons pairs them the same way.
  for (size_t i = 0; const SmallHexagon& place : SMALL_HEXAGONS) {
    Graphic& hexagon = *_efTapHex[++i];
    hexagon.SetColor(TouchBlue_w_1);
    hexagon.GetNode().SetScale(0);
    hexagon.GetNode().SetPosition({static_cast<float>(random.Range(place.fromX, place.toX)),
                                   static_cast<float>(random.Range(place.fromY, place.toY))});
  }
  StartTask(Animate());
}

Task PartsTouchEffect::Animate() {
  Tween::Fade(Ref<Node>(GetNode()), 1, FADE_IN_TIME);
  co_await Seconds(FADE_IN_TIME);
  AnimateHexagons();
  AnimateFlares();
  co_await Seconds(LIFE_TIME);
  DestroyNode();
}

void PartsTouchEffect::AnimateHexagons() {
  Tween::Scale(_efTapHex[0], 1, 0.5f);
  TintInTurn(_efTapHex[0], {{TouchBlue_2, 0.5f}, {TouchBlue_4, 0.5f}});
  // Replaces the colour from Init for the last small hexagon, which holds it until its tint starts
  // at 0.6 seconds.
  _efTapHex[3]->SetColor(TouchBlue_w_3);
  for (size_t i = 0; const SmallHexagon& timing : SMALL_HEXAGONS) {
    const Ref<Graphic>& hexagon = _efTapHex[++i];
    Tween::Scale(hexagon, 0.4f, 0.5f).SetDelay(timing.growDelay);
    Tween::Tint(hexagon, TouchBlue_w_4, 0.5f).SetDelay(timing.fadeDelay);
  }
}

// The rings start one after another. The second waits 0.1, turns pale over 0.2, waits 0.16 and
// fades over 0.4, ending at 0.86 seconds.
void PartsTouchEffect::AnimateFlares() {
  const Color pale = TouchBlue_w_2;
  const Color gone = TouchBlue_w_4;
  Tween::Scale(_efLight1, 0, 0.16f);
  TintInTurn(_efLight1, {{pale, 0.16f}, {TouchBlue_w_3, 0.16f}, {gone, 0.8f}});

  Tween::Scale(_efCircleFlareInside[0], 1, 0.16f);
  TintInTurn(_efCircleFlareInside[0], {{pale, 0.1f}, {gone, 0.25f, 0.1f}});
  Tween::Scale(_efCircleFlareInside[1], 1, 0.35f).SetDelay(0.1f);
  TintInTurn(_efCircleFlareInside[1], {{pale, 0.2f, 0.1f}, {gone, 0.4f, 0.16f}});
  Tween::Scale(_efCircleFlareInside[2], 1, 0.35f).SetDelay(0.16f);
  TintInTurn(_efCircleFlareInside[2], {{pale, 0.16f, 0.16f}, {gone, 0.4f, 0.16f}});

  Tween::Scale(_efLightFlare1, 1, 0.25f);
  Tween::Fade(_efLightFlare1, 0, 0.5f).SetDelay(0.25f);
}

}  // namespace VL
