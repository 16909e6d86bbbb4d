/*
 * Keeps the started tasks and polls them in two phases of the engine's frame, dropping the
 * finished ones after each pass.
 */
#include "engine/core/TaskRunner.h"

namespace VL {

TaskRunner::TaskRunner(Engine& engine) {
  engine.On(Phase::Tasks).Add(this, [this] { Poll(false); });
  engine.On(Phase::EndOfFrame).Add(this, [this] { Poll(true); });
}

std::shared_ptr<RunningTask> TaskRunner::Add(const Object& owner, Task task) {
  return _running.emplace_back(std::make_shared<RunningTask>(owner.Life(), std::move(task)));
}

void TaskRunner::OnShutdown() {
  // The list is emptied first, so that a destructor that starts a task cannot disturb the loop.
  for (const auto& task : std::exchange(_running, {})) task->Stop();
}

void TaskRunner::Poll(bool atEndOfFrame) {
  // By index, since a task may start others.
  for (size_t i = 0, count = _running.size(); i < count; ++i) _running[i]->Poll(atEndOfFrame);
  std::erase_if(_running, [](const auto& task) { return task->IsFinished(); });
}

}  // namespace VL
