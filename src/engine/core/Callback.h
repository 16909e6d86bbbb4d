#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace VL {

/// Marks a function whose captures are known to outlive the callback: values, a test's locals, the game's managers.
template <class Function>
struct Unowned {
  Function function;
};
template <class Function>
Unowned(Function) -> Unowned<Function>;

template <class Signature>
class Callback;

/// A function that belongs to an `Object`. Calling it does nothing (and gives `Result()`) when it is empty or its
/// owner is gone, so it never needs a check first.
///
///     Action<int> a{this, &Shop::Buy};
///     Action<int> b{this, [this](int count) { ... }};
///     Action<int> c{this, [this] { ... }};        // the arguments may be left out
///     Action<int> d = Unowned([&](int count) { ... });
///     Action<int> e = [](int count) { ... };      // captures nothing, so needs no owner
template <class Result, class... Args>
class Callback<Result(Args...)> {
  template <class F>
  static constexpr bool ACCEPTS = std::invocable<F&, Args...> || std::invocable<F&>;

 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class F>
    requires ACCEPTS<F>
  Callback(const Object* owner, F function) : _owner(owner->Life()), _function(Wrap(std::move(function))) {}

  template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> &&
             (std::invocable<Method, Owner*, Args...> || std::invocable<Method, Owner*>)
  Callback(Owner* owner, Method method) : Callback(owner, std::bind_front(method, owner)) {}

  template <class Owner, class F>
  Callback(const Ref<Owner>& owner, F function) {
    if (owner) *this = Callback(owner.Get(), std::move(function));
  }

  template <class F>
    requires ACCEPTS<F>
  Callback(Unowned<F> unowned) : _function(Wrap(std::move(unowned.function))) {}

  template <class F>
    requires(std::is_empty_v<F> || std::is_function_v<std::remove_pointer_t<F>>) && ACCEPTS<F>
  Callback(F function) : _function(Wrap(std::move(function))) {}

  /// A callback without arguments serves wherever one with arguments is wanted.
  template <std::same_as<Result> R>
    requires(sizeof...(Args) > 0)
  Callback(const Callback<R()>& other) : _owner(other.Owner()), _function(other ? Wrap(other) : nullptr) {}

  /// A clone does not inherit callbacks into the subtree that it was copied from.
  Callback(const Callback& other) {
    if (!other._owner.HasTwin()) *this = other;
  }
  Callback(Callback&&) noexcept = default;
  Callback& operator=(const Callback&) = default;
  Callback& operator=(Callback&&) noexcept = default;

  explicit operator bool() const { return _function && !_owner.HasEnded(); }
  const Lifetime& Owner() const { return _owner; }

  Result operator()(Args... args) const {
    if (!*this) return Result();
    const auto running = _function;  // The call may replace or delete this very callback.
    return (*running)(std::forward<Args>(args)...);
  }

 private:
  using Function = std::function<Result(Args...)>;

  template <class F>
  static std::shared_ptr<Function> Wrap(F function) {
    if constexpr (std::invocable<F&, Args...>) {
      static_assert(std::same_as<Result, Task> || !std::same_as<std::invoke_result_t<F&, Args...>, Task>,
                    "a task runs only when started: pass [this] { StartTask(...); }");
      return std::make_shared<Function>(std::move(function));
    } else {
      return Wrap([function = std::move(function)](Args...) mutable { return function(); });
    }
  }

  Lifetime _owner;
  std::shared_ptr<Function> _function;
};

template <class... Args>
using Action = Callback<void(Args...)>;

}  // namespace VL
