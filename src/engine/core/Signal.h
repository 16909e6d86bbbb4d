#pragma once

#include "engine/core/Callback.h"

namespace VL {

/// Lets a task wait for a callback. As a local of the task it also owns callbacks that capture the task's other locals,
/// so that they are dropped if the task is stopped first.
///
///     Signal closed;
///     popup->Open(closed.Raiser());
///     co_await closed;
///
///     Signal answered;
///     int choice = 0;
///     Ask({&answered, [&](int chosen) { choice = chosen; answered.Raise(); }});
///     co_await answered;
class Signal : public Object {
 public:
  void Raise() { _raised = true; }
  void Reset() { _raised = false; }
  bool IsRaised() const { return _raised; }
  Action<> Raiser() { return {this, &Signal::Raise}; }

  Until operator co_await() const {
    return Until([signal = Ref<const Signal>(this)] { return !signal || signal->IsRaised(); });
  }

 private:
  bool _raised = false;
};

}  // namespace VL
