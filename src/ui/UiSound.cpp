/*
 * Plays a widget's sound, passing the enum's value as the id.
 */
#include "ui/UiSound.h"

#include "assets/AssetManager.h"

namespace VL {

void Play(UiSound sound) {
  if (Singleton<AssetManager>::Exists()) AssetManager::Inst().LoadPlaySE(static_cast<int>(sound));
}

}  // namespace VL
