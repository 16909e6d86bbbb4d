/*
 * Makes live nodes from a blueprint. Build creates the root, Shape fills it and recurses into the
 * children, and only then is the whole subtree launched and its layout settled. For each node one
 * Attributes object is read in turn by Shape, BoxAttributes and the components, and whatever none
 * of them has read is an error.
 */
#include "engine/markup/TemplateBuilder.h"

#include <algorithm>

#include "engine/layout/Layout.h"
#include "engine/layout/LayoutElement.h"
#include "engine/markup/BoxAttributes.h"
#include "engine/markup/Registry.h"
#include "engine/scene/Node.h"

namespace VL {
namespace {

const RegisterElement<> PLAIN_NODE("node");

}  // namespace

Node& TemplateBuilder::Build(const Blueprint& blueprint, Node& parent) const {
  Node& root = parent.CreateChild();
  // Keeps the half-made tree inactive until LaunchSubtree receives the state that the blueprint
  // asks for.
  root.SetActive(false);
  bool active = true;
  try {
    active = Shape(root, blueprint);
  } catch (...) {
    root.DestroyNow();
    throw;
  }
  root.LaunchSubtree(active);
  // Launching may have ended with the root destroyed, and then there is no layout to settle.
  if (!root.IsDestroyed()) Layout::Settle(root);
  return root;
}

bool TemplateBuilder::Shape(Node& node, const Blueprint& blueprint) const {
  node._name = blueprint.id;
  node._template = blueprint.writtenIn;

  Attributes attributes(blueprint.attributes, _theme, blueprint.origin);
  const bool active = attributes.Get("active", true);
  node.SetAlpha(attributes.Get("alpha", 1.0f));
  node.SetBlocksTouches(attributes.Get("blocksTouches", true));
  node.SetSortingOrder(attributes.Find<int>("order"));
  const BoxAttributes box(node, attributes);
  AddComponents(node, blueprint, attributes);
  if (box.NeedsLayoutElement()) {
    auto* element = node.GetComponent<LayoutElement>();
    // A LayoutElement among the node's own components is reused. One attached here comes too late
    // for the Configure loop, so Describe alone fills it.
    if (!element) {
      element = static_cast<LayoutElement*>(
          &node.Attach(std::make_unique<LayoutElement>(), ComponentType::Of<LayoutElement>()));
    }
    box.Describe(*element);
  }
  // Must follow every reader of this node's attributes, or it would reject some that are yet to be
  // read.
  attributes.FailIfAnyUnread();

  for (const Blueprint& childBlueprint : blueprint.children) {
    Node& child = node.CreateChild();
    child.SetActive(Shape(child, childBlueprint));
  }
  return active;
}

void TemplateBuilder::AddComponents(Node& node, const Blueprint& blueprint, Attributes& attributes) {
  for (const auto& [type, writtenIn] : blueprint.components) {
    if (std::ranges::count(node.Components(), type, &Component::_type) > 0) continue;
    node.Attach(std::unique_ptr<Component>(type->create()), *type)._template = writtenIn;
  }
  // Starts after all are attached, so Configure can find its siblings. The size is read anew each
  // time, so a component that a Configure attaches is configured too and breaks no iterator.
  for (size_t i = 0; i < node._components.size(); ++i) node._components[i]->Configure(attributes);
}

}  // namespace VL
