/*
 * Plays child tweens by seeking each to its local time, forward or backward as the sequence's own
 * time moves. Each entry's flags record which children have begun and finished, so completions are
 * not repeated on the way forward.
 */
#include "engine/tween/SequenceTween.h"

#include <algorithm>

namespace VL {

void SequenceTween::Append(std::shared_ptr<RunningTween> tween) { Insert(std::move(tween), _duration); }

void SequenceTween::Join(std::shared_ptr<RunningTween> tween) {
  Insert(std::move(tween), _entries.empty() ? 0 : _entries.back().start);
}

void SequenceTween::Insert(std::shared_ptr<RunningTween> tween, double start) {
  if (!tween) return;
  tween->isInSequence = true;
  // The length is read here, so delay and loops must be set beforehand. Appending 1 second,
  // joining 3 and appending again starts the last at 3.
  _duration = std::max(_duration, start + tween->Length());
  _entries.push_back({.tween = std::move(tween), .start = start});
}

void SequenceTween::Show(double time) {
  if (time < std::exchange(_shown, time)) return PlayBackward(time);
  PlayForward(time);
}

void SequenceTween::Rewind() { Show(-1); }

// By index, because a callback may append to the sequence.
void SequenceTween::PlayForward(double time) {
  for (size_t i = 0; i < _entries.size() && !IsOver(); ++i) {
    Entry& entry = _entries[i];
    const std::shared_ptr<RunningTween> tween = entry.tween;
    const double local = time - entry.start;
    if (entry.hasFinished || tween->IsOver() || local + TOLERANCE < tween->delay) continue;
    const bool finishes = local + TOLERANCE >= tween->Length();
    // The flags are written before the callbacks run, since an append there may move the entries
    // and leave this reference dangling.
    entry.hasBegun = true;
    entry.hasFinished = finishes;
    tween->Seek(local);
    if (finishes) tween->onComplete();
  }
}

void SequenceTween::PlayBackward(double time) {
  for (size_t i = _entries.size(); i-- > 0 && !IsOver();) {
    Entry& entry = _entries[i];
    const double local = time - entry.start;
    if (!entry.hasBegun || entry.tween->IsOver() || local >= entry.tween->Length()) continue;
    entry.hasBegun = local >= entry.tween->delay;
    entry.hasFinished = false;
    entry.tween->Seek(local);
  }
}

}  // namespace VL
