/*
 * Deep-copies a node with its components and children in two walks over the subtree. The first
 * allocates a block for each object that can be copied in place and links the original's lifetime
 * state to it; the second constructs the copies. Both walks must visit objects in the same order,
 * because blocks are handed out by position alone. The destructor undoes the links.
 */
#include "engine/scene/Cloner.h"

#include <cstdint>
#include <stdexcept>

#include "engine/scene/Node.h"

namespace VL {

Cloner::~Cloner() {
  for (const Twin& twin : _twins) twin.original._state->twin = nullptr;
  // Blocks from `_taken` on never received an object, as when `Reserve` throws midway.
  for (; _taken < _twins.size(); ++_taken) ::operator delete(_twins[_taken].memory);
}

std::unique_ptr<Node> Cloner::Copy(const Node& original) {
  Reserve(original);
  return Construct(original);
}

void Cloner::Reserve(const Node& original) {
  Reserve(original, sizeof(Node));
  for (const Component& component : original.Components()) {
    const ComponentType& type = *component._type;
    if (!type.copyInto && !type.create) throw std::logic_error("cannot clone a component of " + original.Path());
    if (type.copyInto) Reserve(component, type.size);
  }
  for (const Node& child : original.Children()) Reserve(child);
}

void Cloner::Reserve(const Object& original, size_t size) {
  const Twin& twin = _twins.emplace_back(original.Life(), Lifetime::Begin(), ::operator new(size));
  twin.original._state->twin = &twin.copy;
  // The cast finds the start of the whole object, whichever base `original` refers to. With the
  // original at 1000 and the block at 5000 the offset is 4000, so a part at 1016 corresponds to
  // 5016.
  twin.original._state->twinOffset = reinterpret_cast<std::intptr_t>(twin.memory) -
                                     reinterpret_cast<std::intptr_t>(dynamic_cast<const void*>(&original));
}

void* Cloner::TakeMemory() { return _twins[_taken++].memory; }

std::unique_ptr<Node> Cloner::Construct(const Node& original) {
  std::unique_ptr<Node> copy(new (TakeMemory()) Node(original));
  for (const Component& component : original.Components()) copy->Attach(Construct(component), *component._type);
  for (const Node& child : original.Children()) copy->Adopt(Construct(child));
  return copy;
}

std::unique_ptr<Component> Cloner::Construct(const Component& original) {
  const ComponentType& type = *original._type;
  std::unique_ptr<Component> copy(type.copyInto ? type.copyInto(TakeMemory(), original) : type.create());
  // A component made by `create` starts blank, so its template has to be carried over here.
  copy->_template = original._template;
  return copy;
}

}  // namespace VL
