#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "base/Singleton.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace VL {

class AssetSource;

/// The parts of a frame, in their order. Drawing is not among them: whoever shows the game draws after a step.
enum class Phase { Network, Input, Update, Tasks, Tweens, Rigs, LateUpdate, Audio, Layout, EndOfFrame, Cleanup, Count };

/// A part of the engine that exists once per `Engine`, such as the stage, the tweens or the texture cache.
class Service : public Object {
 public:
  /// Called on every service before the first of them is deleted.
  virtual void OnShutdown() {}
};

/// The clock and the loop, and the owner of every service.
class Engine : public Singleton<Engine> {
 public:
  static constexpr int FRAMES_PER_SECOND = 60;
  static constexpr float STEP = 1.0f / FRAMES_PER_SECOND;
  static constexpr Vec2 CANVAS_SIZE{750, 1334};

  Engine();
  ~Engine();

  /// Runs one frame. An exception from a listener is reported, and the frame goes on.
  void Step();
  Event<>& On(Phase phase) { return _phases[static_cast<size_t>(phase)]; }
  /// Stops all tasks and frees the scene graph. As when the process is killed, no component's hook runs.
  void Shutdown();

  /// Game seconds per frame: `STEP` times the time scale.
  float DeltaTime() const { return STEP * _timeScale; }
  float TimeScale() const { return _timeScale; }
  void SetTimeScale(float scale) { _timeScale = scale; }
  double Time() const { return _time; }
  double RealTime() const { return static_cast<double>(_frameCount) / FRAMES_PER_SECOND; }
  int64_t FrameCount() const { return _frameCount; }

  /// The one `T`, made on first use from `Engine&` or from nothing.
  template <std::derived_from<Service> T>
  T& Use() {
    if (Service* service = Find(typeid(T))) return static_cast<T&>(*service);
    if constexpr (std::constructible_from<T, Engine&>) {
      return Install(std::make_unique<T>(*this));
    } else {
      return Install(std::make_unique<T>());
    }
  }
  /// Hands over a service that was made with other arguments, before its first use.
  template <std::derived_from<Service> T>
  T& Install(std::unique_ptr<T> service) {
    return static_cast<T&>(Keep(typeid(T), std::move(service)));
  }

  /// Adds a source of assets. The one mounted last is asked first.
  void Mount(std::shared_ptr<AssetSource> source);
  std::optional<std::string> ReadAsset(std::string_view path) const;

 private:
  Service* Find(const std::type_info& type) const;
  Service& Keep(const std::type_info& type, std::unique_ptr<Service> service);

  std::array<Event<>, static_cast<size_t>(Phase::Count)> _phases;
  std::vector<std::pair<const std::type_info*, std::unique_ptr<Service>>> _services;
  std::vector<std::shared_ptr<AssetSource>> _sources;
  float _timeScale = 1;
  double _time = 0;
  int64_t _frameCount = 0;
};

}  // namespace VL
