/*
 * Connects `co_await` to the `RunningTask` that steps the coroutine. Awaiting a task moves its
 * frame onto that stack, while awaiting a `Wait` registers it there. Handles hold the running task
 * weakly, so one that has vanished counts as not running.
 */
#include "engine/core/Task.h"

#include "engine/core/Engine.h"
#include "engine/core/RunningTask.h"

namespace VL {
namespace {

/// Keeps rounding from adding a frame to a wait that is a whole number of frames long.
constexpr double TIME_TOLERANCE = 1e-4;

}  // namespace

void Task::await_suspend(Frame caller) {
  _awaitedIn = caller.promise().running;
  _awaitedIn->Call(Task(std::exchange(_frame, {})));
}

// An empty task never suspends its caller, so `_awaitedIn` is still null then.
void Task::await_resume() const {
  if (_awaitedIn) _awaitedIn->RethrowFromCall();
}

void Wait::await_suspend(Task::Frame frame) { frame.promise().running->WaitFor(*this); }

bool Seconds::IsOver() { return Spend(Engine::Inst().DeltaTime()); }

// A remainder of 0.00005 already counts as over.
bool Seconds::Spend(double seconds) {
  _left -= seconds;
  return _left <= TIME_TOLERANCE;
}

bool RealSeconds::IsOver() { return Spend(Engine::STEP); }

Until While(std::function<bool()> condition) {
  return Until([condition = std::move(condition)] { return !condition(); });
}

// The copy stays empty if the owner has a twin or the task is gone.
TaskHandle::TaskHandle(const TaskHandle& other) {
  if (const auto task = other._task.lock(); task && !task->Owner().HasTwin()) _task = task;
}

bool TaskHandle::IsRunning() const {
  const auto task = _task.lock();
  return task && !task->IsFinished();
}

void TaskHandle::Stop() const {
  if (const auto task = _task.lock()) task->Stop();
}

Until TaskHandle::operator co_await() const {
  return Until([handle = *this] { return !handle.IsRunning(); });
}

}  // namespace VL
