#pragma once

#include "engine/audio/MusicPlayer.h"
#include "engine/core/Engine.h"

namespace VL {

/// The engine's sound: one music player, and one-shots mixed over it. It is silent until it is given an output.
class Audio : public Service {
 public:
  static Audio& Inst() { return Engine::Inst().Use<Audio>(); }

  explicit Audio(Engine& engine);

  /// The output must outlive the engine.
  void SetOutput(AudioOutput& output);
  void OnShutdown() override { _output->SetMusic(nullptr, false); }

  MusicPlayer& Music() { return _music; }
  void PlayOnce(const AudioClipPtr& clip, float volume) { _output->PlayOnce(clip, volume); }

 private:
  AudioOutput _silence;
  AudioOutput* _output = &_silence;
  MusicPlayer _music{_silence};
};

}  // namespace VL
