/*
 * Turns a picture's number into an asset path, such as 12 into "Textures/bg/Scenario/12", and
 * loads the sprite there, so the numbers in scenes must match the names of the assets.
 */
#include "scenario/view/ScenePictures.h"

#include <fmt/format.h>

#include "assets/AssetManager.h"

namespace VL::ScenePictures {

SpritePtr Background(int bgID) { return AssetManager::LoadSprite(fmt::format("Textures/bg/Scenario/{}", bgID)); }

SpritePtr Emotion(int effectId) { return AssetManager::LoadSprite(fmt::format("Textures/emotion/{}", effectId)); }

SpritePtr Balloon(int balloonType) {
  return AssetManager::LoadSprite(fmt::format("Textures/ui/story/balloon/balloon_{}", balloonType));
}

SpritePtr BalloonTail(int balloonType) {
  return AssetManager::LoadSprite(fmt::format("Textures/ui/story/balloon/balloon_tail_{}", balloonType));
}

}  // namespace VL::ScenePictures
