#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

#include "engine/core/Lifetime.h"

namespace VL {

[[noreturn]] void ThrowDeadReference(bool wasSet);

/// A pointer to an `Object` that does not own it. It tests false once the object is destroyed, and throws if it is
/// followed then. `T` may be only declared where a `Ref<T>` is stored.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : _object(object), _life(object ? object->Life() : Lifetime()) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U& object) : Ref(static_cast<T*>(&object)) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

  Ref(const Ref& other) : _object(other._object), _life(other._life) {
    if (!_life.HasTwin()) return;
    _object = reinterpret_cast<T*>(reinterpret_cast<std::intptr_t>(_object) + _life.TwinOffset());
    _life = _life.Twin();
  }
  Ref(Ref&&) noexcept = default;
  Ref& operator=(const Ref&) = default;
  Ref& operator=(Ref&&) noexcept = default;

  /// Null when unset or destroyed.
  T* Get() const { return _life.IsAlive() ? _object : nullptr; }
  explicit operator bool() const { return _life.IsAlive(); }
  T& operator*() const {
    if (!_life.IsAlive()) ThrowDeadReference(_life.HasEnded());
    return *_object;
  }
  T* operator->() const { return &**this; }

  /// Empty unless the object is a `U`.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* _object = nullptr;
  Lifetime _life;
};

}  // namespace VL
