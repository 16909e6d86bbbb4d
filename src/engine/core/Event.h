#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"

namespace VL {

/// A list of listeners, each of which leaves with its owner. A listener may change the list or delete the event;
/// those added during a call are first heard in the next one.
template <class... Args>
class Event {
 public:
  Event() = default;
  /// A copy has no listeners: a cloned component adds its own in `Bind`.
  Event(const Event&) {}
  Event& operator=(const Event&) = delete;

  void Add(Action<Args...> listener) { Edit().push_back(std::move(listener)); }
  template <class Owner, class F>
  void Add(const Owner& owner, F function) {
    Add(Action<Args...>(owner, std::move(function)));
  }
  void Remove(const Object* owner) {
    std::erase_if(Edit(), [owner](const auto& listener) { return listener.Owner() == owner->Life(); });
  }
  void Clear() { _listeners.reset(); }

  bool IsEmpty() const {
    return !_listeners || std::ranges::none_of(*_listeners, [](const auto& listener) { return bool(listener); });
  }

  void operator()(Args... args) const {
    ForEach([&](const auto& listener) { listener(args...); });
  }

  template <class Visitor>
  void ForEach(Visitor visit) const {
    if (const auto listeners = _listeners) {
      for (const auto& listener : *listeners) visit(listener);
    }
  }

 private:
  using Listeners = std::vector<Action<Args...>>;

  /// A call in progress keeps the list that it began with.
  Listeners& Edit() {
    if (_listeners.use_count() != 1) _listeners = std::make_shared<Listeners>(_listeners ? *_listeners : Listeners());
    std::erase_if(*_listeners, [](const auto& listener) { return !listener; });
    return *_listeners;
  }

  std::shared_ptr<Listeners> _listeners;
};

}  // namespace VL
