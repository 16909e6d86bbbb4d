/*
 * Ties tasks to the object that starts them: when its life ends it is marked dead first, and then
 * its tasks are stopped.
 */
#include "engine/core/Object.h"

#include "engine/core/Engine.h"
#include "engine/core/TaskRunner.h"

namespace VL {
namespace {

// A lambda coroutine reads its captures from the lambda object, so this frame holds that object
// until the inner task is done.
Task KeepCaptures(std::function<Task()> body) { co_await body(); }

}  // namespace

Object::Object() : _life(Lifetime::Begin()) {}

Object::Object(const Object& other) : _life(other._life.HasTwin() ? other._life.Twin() : Lifetime::Begin()) {}

Object::~Object() { EndLife(); }

TaskHandle Object::StartTask(Task task) {
  if (IsDestroyed() || !CanRunTasks()) return {};
  std::erase_if(_tasks, [](const TaskHandle& handle) { return !handle.IsRunning(); });

  // The task is on record before its first step, which may already stop it or delete this object.
  const std::shared_ptr<RunningTask> running = Engine::Inst().Use<TaskRunner>().Add(*this, std::move(task));
  _tasks.emplace_back(running);
  running->Resume();
  return TaskHandle(running);
}

TaskHandle Object::StartTask(std::function<Task()> body) { return StartTask(KeepCaptures(std::move(body))); }

void Object::StopAllTasks() {
  // The list is emptied before the first stop, so a task that leads to changes in it cannot upset
  // the loop.
  for (const TaskHandle& handle : std::exchange(_tasks, {})) handle.Stop();
}

void Object::EndLife() {
  _life._state->alive = false;
  StopAllTasks();
}

}  // namespace VL
