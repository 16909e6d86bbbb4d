#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace VL {

// Makes the living instance of a manager reachable through `T::Inst()`. It owns nothing: the game object (or a test)
// holds the instance, and once that is destroyed `Inst()` throws.
template <class T>
class Singleton {
 public:
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

  static T& Inst() {
    if (!_instance) throw std::logic_error(std::string("no instance of ") + typeid(T).name());
    return static_cast<T&>(*_instance);
  }
  static bool Exists() { return _instance != nullptr; }

 protected:
  Singleton() : _previous(_instance) { _instance = this; }
  ~Singleton() {
    Singleton** link = &_instance;
    while (*link != this) link = &(*link)->_previous;
    *link = _previous;
  }

 private:
  static inline Singleton* _instance = nullptr;
  Singleton* _previous;
};

}  // namespace VL
