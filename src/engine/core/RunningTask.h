#pragma once

#include <cstdint>
#include <exception>
#include <vector>

#include "engine/core/Task.h"

namespace VL {

/// A started task: the stack of coroutines that await one another, and what the innermost of them waits for.
class RunningTask {
 public:
  RunningTask(Lifetime owner, Task task);
  ~RunningTask();

  const Lifetime& Owner() const { return _owner; }
  bool IsFinished() const { return _stopped || _stack.empty(); }
  /// Resumes the task if its wait is over.
  void Poll(bool atEndOfFrame);
  /// Runs to the next wait.
  void Resume();
  void Stop();

  void Call(Task callee);
  void RethrowFromCall();
  void WaitFor(Wait& wait);

 private:
  bool IsReady(bool atEndOfFrame);
  bool DropOrphanedFrames();
  void UnwindTo(size_t depth);

  Lifetime _owner;
  std::vector<Task> _stack;
  Wait* _wait = nullptr;
  int64_t _waitingSince = 0;
  std::exception_ptr _error;
  bool _executing = false;
  bool _stopped = false;
};

}  // namespace VL
