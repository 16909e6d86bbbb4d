/*
 * Owns the root of the tree and runs component hooks in the engine's phases. Components that
 * become live are queued, started before the next update or late update pass, and kept in the list
 * while they stay live. Cleanup destroys doomed nodes and then frees what was buried.
 */
#include "engine/scene/Stage.h"

#include "engine/core/Guarded.h"

namespace VL {

Stage::Stage(Engine& engine) : _root(new Node("stage")) {
  // The root has no parent to take this from, and `CreateChild` below passes it on.
  _root->_shown = true;
  _root->SetPivot({0, 0});
  _root->SetSize(Engine::CANVAS_SIZE);
  _persistent = _root->CreateChild("persistent");
  _persistent->Fill();

  engine.On(Phase::Update).Add(this, [this] { RunOnScheduled(&Component::Update); });
  engine.On(Phase::LateUpdate).Add(this, [this] { RunOnScheduled(&Component::LateUpdate); });
  engine.On(Phase::Cleanup).Add(this, &Stage::Cleanup);
}

Node& Stage::AddScene(std::string name, bool active) {
  Node& scene = _root->CreateChild(std::move(name));
  scene.Fill();
  scene.SetActive(active);
  // Keeps the persistent node drawn over every scene.
  _persistent->SetAsLastSibling();
  return scene;
}

Ref<Node> Stage::FindScene(std::string_view name) const {
  for (Node& scene : _root->Children()) {
    if (scene.Name() == name) return scene;
  }
  return nullptr;
}

void Stage::OnShutdown() {
  _root->EndSubtree();
  _root->_children.clear();
  _buried.clear();
}

void Stage::Schedule(Component& component) {
  // A component hidden and shown again before its start is queued twice; `RunStarts` checks
  // `_started` to call `Start` once.
  if (!component._started) _starting.emplace_back(component);
  if (component._type->updates && !std::exchange(component._scheduled, true)) _scheduled.emplace_back(component);
}

void Stage::DestroyAtEndOfFrame(Node& node) { _doomed.emplace_back(node); }

void Stage::Bury(std::unique_ptr<Object> object) { _buried.push_back(std::move(object)); }

// The loops below go by index because the hooks that they call add to the lists.

void Stage::RunStarts() {
  for (size_t i = 0; i < _starting.size(); ++i) {
    Component* component = _starting[i].Get();
    // One that is no longer live is dropped unstarted, and `Schedule` queues it again when it next
    // becomes live.
    if (!component || !component->_live || std::exchange(component->_started, true)) continue;
    Guarded([component] { component->Start(); });
  }
  _starting.clear();
}

void Stage::RunOnScheduled(void (Component::*hook)()) {
  RunStarts();
  for (size_t i = 0; i < _scheduled.size(); ++i) {
    Component* component = _scheduled[i].Get();
    // A component that joins the list during this loop has not started yet, so it waits for the
    // next pass.
    if (component && component->_live && component->_started) Guarded([&] { (component->*hook)(); });
  }
  std::erase_if(_scheduled, [](const Ref<Component>& component) {
    // Clearing the flag along with the entry lets `Schedule` add the component again later.
    if (component) component->_scheduled = component->_live;
    return !component || !component->_scheduled;
  });
}

void Stage::Cleanup() {
  // A hook may doom further nodes, which this same loop then reaches. Burials are freed from a
  // list moved out of `_buried`, so a destructor can bury more meanwhile.
  for (size_t i = 0; i < _doomed.size(); ++i) {
    if (Node* node = _doomed[i].Get()) node->DestroyNow();
  }
  _doomed.clear();
  while (!_buried.empty()) std::exchange(_buried, {});
}

}  // namespace VL
