/*
 * Runs the frames, looks up assets and keeps the services in the order they were added. Step moves
 * the clock before it calls the listeners, so they see the new frame's time.
 */
#include "engine/core/Engine.h"

#include "engine/core/AssetSource.h"
#include "engine/core/Guarded.h"
#include "engine/core/TaskRunner.h"

namespace VL {

// The task runner comes first, so that at shutdown tasks end before anything that they use.
Engine::Engine() { Use<TaskRunner>(); }

Engine::~Engine() {
  Shutdown();
  // Newest first, so a service outlives those added after it. Each has left the list by the time
  // it is deleted.
  while (!_services.empty()) {
    const std::unique_ptr<Service> last = std::move(_services.back().second);
    _services.pop_back();
  }
}

void Engine::Step() {
  ++_frameCount;
  _time += DeltaTime();
  for (const Event<>& phase : _phases) phase.ForEach([](const Action<>& listener) { Guarded(listener); });
}

void Engine::Shutdown() {
  // Goes by index because a hook may add a service and so move the vector's contents; the newcomer
  // is then shut down too.
  for (size_t i = 0; i < _services.size(); ++i) _services[i].second->OnShutdown();
}

void Engine::Mount(std::shared_ptr<AssetSource> source) { _sources.insert(_sources.begin(), std::move(source)); }

std::optional<std::string> Engine::ReadAsset(std::string_view path) const {
  for (const auto& source : _sources) {
    if (auto bytes = source->Read(path)) return bytes;
  }
  return std::nullopt;
}

Service* Engine::Find(const std::type_info& type) const {
  for (const auto& [serviceType, service] : _services) {
    if (serviceType == &type) return service.get();
  }
  return nullptr;
}

Service& Engine::Keep(const std::type_info& type, std::unique_ptr<Service> service) {
  return *_services.emplace_back(&type, std::move(service)).second;
}

}  // namespace VL
