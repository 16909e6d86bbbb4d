#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Lifetime.h"

namespace VL {

class RunningTask;

/// A coroutine that the engine steps once a frame. It does nothing until it is given to `Object::StartTask` or awaited
/// by another task. Take parameters by value: a reference would dangle after the first wait.
///
///     Task Door::Open() {
///       co_await Seconds(0.5f);
///       co_await Swing();                       // another task
///       co_await Until([this] { return _open; });
///     }
///
/// A task that is a method of an `Object` never resumes after that object is gone; whoever awaits it goes on.
class [[nodiscard]] Task {
 public:
  struct promise_type {
    promise_type() = default;
    template <class Self, class... Args>
      requires requires(const Self& self) {
        { self.Life() } -> std::same_as<const Lifetime&>;
      }
    promise_type(const Self& self, const Args&...) : subject(self.Life()) {}

    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    Lifetime subject;
    RunningTask* running = nullptr;
    std::exception_ptr error;
  };
  using Frame = std::coroutine_handle<promise_type>;

  /// A task with nothing to do.
  Task() = default;
  Task(Task&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
  Task& operator=(Task other) noexcept {
    std::swap(_frame, other._frame);
    return *this;
  }
  ~Task() {
    if (_frame) _frame.destroy();
  }

  bool await_ready() const { return !_frame; }
  void await_suspend(Frame caller);
  void await_resume() const;

 private:
  friend class RunningTask;

  explicit Task(Frame frame) : _frame(frame) {}

  Frame _frame;
  RunningTask* _awaitedIn = nullptr;
};

/// Something that a task can `co_await`. It is asked once a frame, from the frame after the wait began.
class Wait {
 public:
  virtual ~Wait() = default;
  virtual bool IsOver() = 0;
  virtual bool EndsWithFrame() const { return false; }

  bool await_ready() const { return false; }
  void await_suspend(Task::Frame frame);
  void await_resume() const {}
};

class [[nodiscard]] Frames : public Wait {
 public:
  explicit Frames(int count) : _left(count) {}
  bool IsOver() override { return --_left <= 0; }

 private:
  int _left;
};

class [[nodiscard]] NextFrame : public Wait {
 public:
  bool IsOver() override { return true; }
};

/// Goes on later in this frame, once it has been laid out.
class [[nodiscard]] EndOfFrame : public NextFrame {
 public:
  bool EndsWithFrame() const override { return true; }
};

/// Game time, which follows the time scale. Waits at least one frame.
class [[nodiscard]] Seconds : public Wait {
 public:
  explicit Seconds(double seconds) : _left(seconds) {}
  bool IsOver() override;

 protected:
  bool Spend(double seconds);

 private:
  double _left;
};

/// Ignores the time scale.
class [[nodiscard]] RealSeconds : public Seconds {
 public:
  using Seconds::Seconds;
  bool IsOver() override;
};

/// Does not wait at all if the condition already holds.
class [[nodiscard]] Until : public Wait {
 public:
  explicit Until(std::function<bool()> condition) : _condition(std::move(condition)) {}
  bool IsOver() override { return _condition(); }
  bool await_ready() { return IsOver(); }

 private:
  std::function<bool()> _condition;
};

Until While(std::function<bool()> condition);

/// Names a started task. Dropping the handle leaves the task running; `co_await handle` waits for its end.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(const std::shared_ptr<RunningTask>& task) : _task(task) {}
  /// A clone does not inherit the tasks of the subtree that it was copied from.
  TaskHandle(const TaskHandle& other);
  TaskHandle& operator=(const TaskHandle&) = default;

  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }
  /// A task that stops itself runs on to its next wait.
  void Stop() const;
  Until operator co_await() const;

 private:
  std::weak_ptr<RunningTask> _task;
};

}  // namespace VL
