#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Task.h"

namespace VL {

/// Anything that can be pointed at by a `Ref` and can own callbacks, tweens and tasks, all of which end with it.
/// Nodes and components are objects; a model or a manager becomes one by deriving from this.
class Object {
 public:
  Object();
  /// A copy is a new object: it takes over none of the original's references, callbacks or tasks.
  Object(const Object& other);
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  const Lifetime& Life() const { return _life; }
  bool IsDestroyed() const { return !_life.IsAlive(); }

  /// Runs `task` up to its first wait at once, and from then on once a frame. A hidden component starts nothing.
  TaskHandle StartTask(Task task);
  /// The same for a coroutine lambda, whose captures are kept for as long as it runs:
  /// `StartTask([this]() -> Task { ... });`
  TaskHandle StartTask(std::function<Task()> body);
  void StopAllTasks();

 protected:
  virtual bool CanRunTasks() const { return true; }
  /// Ends references, callbacks and tasks ahead of the destructor.
  void EndLife();

 private:
  Lifetime _life;
  std::vector<TaskHandle> _tasks;
};

}  // namespace VL
