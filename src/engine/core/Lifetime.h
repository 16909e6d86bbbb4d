#pragma once

#include <cstddef>
#include <utility>

namespace VL {

/// Tells whether an `Object` still lives, and may outlast it. `Ref`, `Callback` and `Task` are built on it.
/// Like the rest of the engine it belongs to the game's thread.
class Lifetime {
 public:
  Lifetime() = default;
  Lifetime(const Lifetime& other) : _state(other._state) {
    if (_state) ++_state->holders;
  }
  Lifetime(Lifetime&& other) noexcept : _state(std::exchange(other._state, nullptr)) {}
  Lifetime& operator=(Lifetime other) noexcept {
    std::swap(_state, other._state);
    return *this;
  }
  ~Lifetime() {
    if (_state && --_state->holders == 0) delete _state;
  }

  bool IsAlive() const { return _state && _state->alive; }
  /// Unlike `!IsAlive()`, false for a lifetime that belongs to no object.
  bool HasEnded() const { return _state && !_state->alive; }
  bool operator==(const Lifetime&) const = default;

  /// While a subtree is being cloned each of its objects has a twin, which copied references turn to.
  bool HasTwin() const { return _state && _state->twin; }
  const Lifetime& Twin() const { return *_state->twin; }
  /// Bytes from the object to its twin.
  std::ptrdiff_t TwinOffset() const { return _state->twinOffset; }

 private:
  friend class Object;
  friend class Cloner;

  struct State {
    int holders = 1;
    bool alive = true;
    const Lifetime* twin = nullptr;
    std::ptrdiff_t twinOffset = 0;
  };

  static Lifetime Begin() {
    Lifetime lifetime;
    lifetime._state = new State;
    return lifetime;
  }

  State* _state = nullptr;
};

}  // namespace VL
