#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace VL::Drive {

/// Writes down what the player would hear.
class AudioRecorder : public AudioOutput {
 public:
  void SetMusic(const AudioClipPtr& clip, bool /*loop*/) override { music = clip ? clip->Name() : ""; }
  void SetMusicVolume(float volume) override { musicVolume = volume; }
  void PlayOnce(const AudioClipPtr& clip, float volume) override {
    if (clip && volume > 0) sounds.push_back(clip->Name());
  }

  std::string music;
  float musicVolume = 0;
  /// Since the last touch began.
  std::vector<std::string> sounds;
};

}  // namespace VL::Drive
