#pragma once

#include "engine/audio/AudioOutput.h"

namespace VL {

/// Plays one track at a time and fades from one to the next. The latest request always wins.
class MusicPlayer {
 public:
  explicit MusicPlayer(AudioOutput& output) : _output(&output) {}

  /// The track starts over on the new output.
  void MoveTo(AudioOutput& output);

  /// Fades out over `fadeTime` seconds and then fades the clip in over as many. Asking for the track that is already
  /// playing or coming changes nothing and gives false.
  bool Play(AudioClipPtr clip, bool loop, float fadeTime);
  void Stop(float fadeTime) { Play(nullptr, false, fadeTime); }

  /// The volume that a track has once it has faded in. Takes effect at once.
  void SetVolume(float volume);
  /// What is heard now, fade included.
  float AudibleVolume() const { return _volume * _fadeLevel; }
  /// Null in silence.
  const AudioClipPtr& Playing() const { return _playing; }

  void Update(float seconds);

 private:
  void Start(AudioClipPtr clip);

  AudioOutput* _output;
  AudioClipPtr _playing;
  AudioClipPtr _next;
  float _volume = 1;
  float _fadeLevel = 0;
  float _fadeTime = 0;
  float _fadeOutLeft = 0;
  float _position = 0;
  bool _isFadingOut = false;
  bool _loop = false;
};

}  // namespace VL
