#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/Node.h"

namespace VL {

/// The root of the scene graph. Its children are the scenes, each as large as the canvas, and above them the nodes
/// that outlast scenes. It runs the components' frame hooks and frees what was destroyed.
class Stage : public Service {
 public:
  static Stage& Inst() { return Engine::Inst().Use<Stage>(); }

  explicit Stage(Engine& engine);

  Node& Root() const { return *_root; }
  /// Drawn over every scene. Move a node here to keep it when its scene goes.
  Node& Persistent() const { return *_persistent; }

  /// Adds an empty scene over the others. Nothing in it wakes until it is activated; it ends when it is destroyed.
  Node& AddScene(std::string name, bool active = true);
  Ref<Node> FindScene(std::string_view name) const;

 private:
  friend class Component;
  friend class Node;

  void OnShutdown() override;
  void Schedule(Component& component);
  void DestroyAtEndOfFrame(Node& node);
  void Bury(std::unique_ptr<Object> object);

  void RunStarts();
  void RunOnScheduled(void (Component::*hook)());
  void Cleanup();

  std::unique_ptr<Node> _root;
  Ref<Node> _persistent;
  std::vector<Ref<Component>> _starting;
  std::vector<Ref<Component>> _scheduled;
  std::vector<Ref<Node>> _doomed;
  std::vector<std::unique_ptr<Object>> _buried;
};

}  // namespace VL
