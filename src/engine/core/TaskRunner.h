#pragma once

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/RunningTask.h"

namespace VL {

/// Steps every started task once a frame, in the order of their starts.
class TaskRunner : public Service {
 public:
  explicit TaskRunner(Engine& engine);

  std::shared_ptr<RunningTask> Add(const Object& owner, Task task);

 private:
  void OnShutdown() override;
  void Poll(bool atEndOfFrame);

  std::vector<std::shared_ptr<RunningTask>> _running;
};

}  // namespace VL
