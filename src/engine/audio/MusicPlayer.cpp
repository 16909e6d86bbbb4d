/*
 * Changes tracks through one fade level. Play only records the request; Update, called with the
 * seconds that have passed, lowers the level to zero, starts the waiting clip and raises the level
 * again. The output is given this level times the set volume.
 */
#include "engine/audio/MusicPlayer.h"

#include <algorithm>
#include <utility>

namespace VL {
namespace {

bool IsSameTrack(const AudioClipPtr& a, const AudioClipPtr& b) { return a && b ? a->Name() == b->Name() : a == b; }

}  // namespace

void MusicPlayer::MoveTo(AudioOutput& output) {
  _output = &output;
  _output->SetMusicVolume(AudibleVolume());
  _output->SetMusic(_playing, _loop);
}

bool MusicPlayer::Play(AudioClipPtr clip, bool loop, float fadeTime) {
  if (IsSameTrack(clip, _isFadingOut ? _next : _playing)) return false;
  // A track that is asked for again while it fades out simply comes back up.
  _isFadingOut = !IsSameTrack(clip, _playing);
  _next = std::move(clip);
  _loop = loop;
  // The fade-out time also passes when nothing is playing, before the clip starts.
  _fadeTime = _fadeOutLeft = fadeTime;
  return true;
}

void MusicPlayer::SetVolume(float volume) {
  _volume = volume;
  _output->SetMusicVolume(AudibleVolume());
}

void MusicPlayer::Update(float seconds) {
  _position += seconds;
  if (_isFadingOut) {
    // Scaling by the time left gives a straight fall from whatever level it began at: from 0.8
    // with 1 s left, steps of 0.25 s give 0.6, then 0.4.
    _fadeLevel *= _fadeOutLeft > seconds ? 1 - seconds / _fadeOutLeft : 0;
    _fadeOutLeft -= seconds;
  } else if (_playing && _fadeLevel < 1) {
    _fadeLevel = _fadeTime > 0 ? std::min(1.0f, _fadeLevel + seconds / _fadeTime) : 1;
  } else {
    if (_playing && !_loop && _position >= _playing->Length()) Start(nullptr);
    return;
  }
  _output->SetMusicVolume(AudibleVolume());
  if (_isFadingOut && _fadeOutLeft <= 0) Start(std::exchange(_next, nullptr));
}

void MusicPlayer::Start(AudioClipPtr clip) {
  _playing = std::move(clip);
  _isFadingOut = false;
  _position = 0;
  _output->SetMusic(_playing, _loop);
}

}  // namespace VL
