#pragma once

#include "engine/audio/AudioClip.h"

namespace VL {

/// Where sound goes. This base plays nothing: it serves a game that has no audio device. Volumes run from 0 to 1.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  /// Replaces the music; null stops it.
  virtual void SetMusic(const AudioClipPtr& /*clip*/, bool /*loop*/) {}
  virtual void SetMusicVolume(float /*volume*/) {}
  /// Mixed over the music and over one another.
  virtual void PlayOnce(const AudioClipPtr& /*clip*/, float /*volume*/) {}
};

}  // namespace VL
