#pragma once

#include <random>
#include <vector>

#include "engine/draw/Graphic.h"
#include "engine/draw/Sprite.h"

namespace VL {

/// Sparks, snow, motes of light: copies of one picture that are born anywhere in the node's box, drift and fade. It
/// starts afresh whenever it is shown. The graphic's alpha fades all of them.
///
///   <particles sprite="Skin/sparkle" fill="0" rate="8" life="1 2" speed="20 60" blend="additive" prewarm="true"/>
///
/// Attributes, besides a graphic's: sprite; rate (a second); burst (at the start); life, speed, particleSize and spin
/// (each "min max"); direction (degrees, 90 is up) and spread (360 is all round); gravity="x y"; endScale; endColor;
/// prewarm (starts as if it had been running).
class Particles : public Graphic {
 public:
  void Configure(Attributes& attributes) override;
  void OnEnable() override;
  void Update() override;

  void Emit(int count);
  /// Particles a second; at 0 those in the air still live out their time.
  void SetRate(float rate) { _rate = rate; }
  size_t Count() const { return _particles.size(); }

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float size;
    float spin;
    float life;
    float age = 0;
  };

  void BuildMesh(Mesh& mesh) override;
  void Advance(float seconds);
  float Pick(Vec2 range);

  SpritePtr _sprite;
  float _rate = 0;
  int _burst = 0;
  Vec2 _life{1, 1};
  Vec2 _speed;
  Vec2 _particleSize{24, 24};
  Vec2 _spin;
  float _direction = 90;
  float _spread = 0;
  Vec2 _gravity;
  float _endScale = 1;
  Color _endColor;
  bool _prewarm = false;

  std::vector<Particle> _particles;
  float _owed = 0;
  /// Decoration must not draw from the game's generator, or it would change how battles go.
  std::minstd_rand _random;
};

}  // namespace VL
