/*
 * Keeps running countdowns by index, and on Refresh writes the time left into each label and ends
 * those that are due.
 */
#include "player/CountDowns.h"

#include <vector>

#include "engine/core/Guarded.h"
#include "engine/text/Text.h"

namespace VL {
namespace {

constexpr int MAX_INDEX = 40000;
constexpr TimeSpan MILLISECOND(TimeSpan::TICKS_PER_SECOND / 1000);

}  // namespace

int CountDowns::Add(TimerPack pack) {
  do {
    // Indexes run from 1 to 40000 and then start at 1 again, passing over those in use.
    _uniqueIndex = _uniqueIndex % MAX_INDEX + 1;
  } while (_running.contains(_uniqueIndex));
  _running[_uniqueIndex] = std::move(pack);
  return _uniqueIndex;
}

void CountDowns::Refresh(DateTime now) {
  // Works on a copy of the indexes, because callbacks may change the map; the lookup in Refresh
  // skips those removed meanwhile.
  std::vector<int> indexes;
  for (const auto& entry : _running) indexes.push_back(entry.first);
  for (auto index = indexes.rbegin(); index != indexes.rend(); ++index) Refresh(*index, now);
}

void CountDowns::Refresh(int index, DateTime now) {
  const TimerPack* pack = _running.Find(index);
  if (!pack) return;
  // With no label left, the countdown goes without its callback.
  if (!pack->text) return Remove(index);

  const TimeSpan left = pack->remainTime - now;
  pack->text->SetText(left.ToFormat());
  if (left >= MILLISECOND) return;
  // Copied because Remove destroys the pack.
  const Action<> callback = pack->callback;
  Remove(index);
  Guarded(callback);
}

}  // namespace VL
