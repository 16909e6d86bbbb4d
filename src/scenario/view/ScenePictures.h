#pragma once

#include "engine/draw/Sprite.h"

/// The pictures that scenes name by number. Each is null if it is missing.
namespace VL::ScenePictures {

SpritePtr Background(int bgID);
SpritePtr Emotion(int effectId);
SpritePtr Balloon(int balloonType);
SpritePtr BalloonTail(int balloonType);

}  // namespace VL::ScenePictures
