/*
 * Simulates short-lived copies of a picture and draws each as a quad. OnEnable starts afresh, and
 * Update advances by the frame's time. Advance moves the particles, removes the expired ones and
 * has Emit add those that have come due. BuildMesh derives size, colour and angle from a
 * particle's age, so these are not stored.
 */
#include "engine/draw/Particles.h"

#include "engine/Ui.h"
#include "engine/draw/Sprites.h"

namespace VL {
namespace {

const RegisterElement<Particles> ELEMENT("particles");

// As shares of a particle's life.
constexpr float FADE_IN = 0.15f;
constexpr float FADE_OUT = 0.4f;
constexpr float PREWARM_STEP = 0.1f;

}  // namespace

void Particles::Configure(Attributes& attributes) {
  Graphic::Configure(attributes);
  attributes("rate", _rate)("burst", _burst)("life", _life)("speed", _speed)("particleSize", _particleSize);
  attributes("spin", _spin)("direction", _direction)("spread", _spread)("gravity", _gravity);
  attributes("endScale", _endScale)("endColor", _endColor)("prewarm", _prewarm);
  if (const auto path = attributes.Find("sprite")) _sprite = Sprites::Inst().Load(*path);
}

void Particles::OnEnable() {
  _random.seed(std::hash<std::string>()(GetNode().Path()) + GetNode().SiblingIndex() + Engine::Inst().FrameCount());
  _particles.clear();
  // Runs for as long as the longest life, so that particles of all ages are in the air. The burst
  // comes afterwards and starts at age 0.
  for (float warmed = 0; _prewarm && warmed < _life.y; warmed += PREWARM_STEP) Advance(PREWARM_STEP);
  Emit(_burst);
}

void Particles::Update() { Advance(Engine::Inst().DeltaTime()); }

void Particles::Emit(int count) {
  const Rect box = GetNode().LocalRect();
  for (int i = 0; i < count; ++i) {
    // The spread is centred on the direction: 90 with a spread of 40 gives 70 to 110 degrees.
    const Affine heading = Affine::Compose({}, _direction + Pick({-_spread / 2, _spread / 2}), {1, 1});
    // Life is held to at least `Engine::STEP`, since BuildMesh divides by it.
    _particles.push_back({.position = {Pick({box.x, box.Max().x}), Pick({box.y, box.Max().y})},
                          .velocity = heading.Apply({Pick(_speed), 0}),
                          .size = Pick(_particleSize),
                          .spin = Pick(_spin),
                          .life = std::max(Pick(_life), Engine::STEP)});
  }
  // Needed even when `count` is 0, because Advance relies on this call to show movement.
  SetMeshDirty();
}

void Particles::BuildMesh(Mesh& mesh) {
  mesh.Use(_sprite ? _sprite->GetTexture() : nullptr, GetBlend(), DarkTint());
  const UvBox uv = _sprite ? _sprite->Uv() : UvBox{};
  // The quad is one unit wide and keeps the sprite's proportions: 40 by 20 gives halves of 0.5 and
  // 0.25.
  const Vec2 half{0.5f, _sprite ? _sprite->Size().y / _sprite->Size().x / 2 : 0.5f};
  for (const Particle& particle : _particles) {
    const float t = particle.age / particle.life;
    Color color = GetColor() * Lerp(Color::WHITE, _endColor, t);
    // The smaller ramp wins: t = 0.06 gives 0.4 while fading in, t = 0.8 gives 0.5 while fading
    // out.
    color.a *= Clamp01(std::min(t / FADE_IN, (1 - t) / FADE_OUT));
    const float size = particle.size * Lerp(1, _endScale, t);
    const Affine place = Affine::Compose(particle.position, particle.spin * particle.age, {size, size});
    const size_t first = mesh.Vertices().size();
    mesh.AddBox(-half, half, color, uv);
    for (Vertex& vertex : mesh.Vertices().subspan(first)) vertex.position = place.Apply(vertex.position);
  }
}

void Particles::Advance(float seconds) {
  for (Particle& particle : _particles) {
    particle.age += seconds;
    particle.velocity += _gravity * seconds;
    particle.position += particle.velocity * seconds;
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
  // Fractions carry over: at a rate of 8 and steps of 0.1 s, 0.8 emits none, then 1.6 emits one
  // and leaves 0.6.
  _owed += _rate * seconds;
  const int due = static_cast<int>(_owed);
  _owed -= due;
  Emit(due);
}

float Particles::Pick(Vec2 range) { return Lerp(range.x, range.y, std::uniform_real_distribution<float>()(_random)); }

}  // namespace VL
