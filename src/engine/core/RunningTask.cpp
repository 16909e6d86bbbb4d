/*
 * Drives a stack of coroutine frames of which only the innermost runs. `Poll` asks the current
 * wait and, once that is over, `Resume` runs frames until one waits again or none is left. `Call`
 * pushes an awaited task, and `WaitFor` ends the run by setting `_wait`. While `_executing` is
 * set, `Stop` only marks the task, and the unwinding follows later.
 */
#include "engine/core/RunningTask.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Guarded.h"

namespace VL {

RunningTask::RunningTask(Lifetime owner, Task task) : _owner(std::move(owner)) {
  if (task._frame) Call(std::move(task));
}

RunningTask::~RunningTask() { UnwindTo(0); }

void RunningTask::Poll(bool atEndOfFrame) {
  if (IsFinished() || _executing) return;
  bool ready = false;
  _executing = true;
  // Orphans go first, so that no condition is asked on behalf of a destroyed object. Dropping them
  // clears `_wait`, and `||` then skips `IsReady`.
  const bool asked = Guarded([&] { ready = DropOrphanedFrames() || IsReady(atEndOfFrame); });
  _executing = false;
  if (!asked || _stopped) {
    Stop();
  } else if (ready) {
    Resume();
  }
}

bool RunningTask::IsReady(bool atEndOfFrame) {
  if (_wait->EndsWithFrame() != atEndOfFrame) return false;
  return (atEndOfFrame || _waitingSince != Engine::Inst().FrameCount()) && _wait->IsOver();
}

void RunningTask::Resume() {
  _executing = true;
  _wait = nullptr;
  for (DropOrphanedFrames(); !IsFinished() && !_wait; DropOrphanedFrames()) {
    const Task::Frame frame = _stack.back()._frame;
    frame.resume();
    if (!frame.done()) continue;
    // Saved before the pop destroys the frame; the caller's `await_resume` rethrows it on the next
    // pass.
    _error = frame.promise().error;
    _stack.pop_back();
  }
  _executing = false;
  if (_stopped) UnwindTo(0);
  Guarded([this] { RethrowFromCall(); });
}

void RunningTask::Stop() {
  _stopped = true;
  if (!_executing) UnwindTo(0);
}

void RunningTask::Call(Task callee) {
  callee._frame.promise().running = this;
  _stack.push_back(std::move(callee));
}

void RunningTask::RethrowFromCall() {
  if (_error) std::rethrow_exception(std::exchange(_error, nullptr));
}

void RunningTask::WaitFor(Wait& wait) {
  _wait = &wait;
  _waitingSince = Engine::Inst().FrameCount();
}

bool RunningTask::DropOrphanedFrames() {
  // Finds the outermost one: with an orphan at depth 1 of 4, only its awaiter at depth 0 stays.
  const auto orphan =
      std::ranges::find_if(_stack, [](const Task& task) { return task._frame.promise().subject.HasEnded(); });
  if (orphan == _stack.end()) return false;
  UnwindTo(orphan - _stack.begin());
  return true;
}

void RunningTask::UnwindTo(size_t depth) {
  _wait = nullptr;
  while (_stack.size() > depth) {
    // Taken off first, because the destructors of its locals may stop this task again.
    const Task innermost = std::move(_stack.back());
    _stack.pop_back();
  }
}

}  // namespace VL
