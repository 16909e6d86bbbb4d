/*
 * Maps names to component types and tags to lists of them, in one table for each kind of value.
 * Registration objects fill the tables, and the template code looks names up in them.
 */
#include "engine/markup/Registry.h"

#include <map>
#include <stdexcept>
#include <string>

namespace VL::Registry {
namespace {

/// Filled before `main` and never changed after.
template <class Value>
std::map<std::string, Value, std::less<>>& Table() {
  // Made on first use, so it exists for registrations in other .cpp files, whatever order their
  // statics are initialized in.
  static std::map<std::string, Value, std::less<>> table;
  return table;
}

template <class Value>
void Add(std::string_view name, Value value) {
  if (!Table<Value>().emplace(name, std::move(value)).second) {
    throw std::logic_error(std::string(name) + " is registered twice");
  }
}

template <class Value>
const Value* Find(std::string_view name) {
  const auto found = Table<Value>().find(name);
  // Map entries do not move, so the pointer stays good while more names are added.
  return found == Table<Value>().end() ? nullptr : &found->second;
}

}  // namespace

void AddComponent(std::string_view name, const ComponentType& type) { Add(name, type); }

void AddElement(std::string_view tag, Types types) { Add(tag, std::move(types)); }

const ComponentType* FindComponent(std::string_view name) { return Find<ComponentType>(name); }

const Types* FindElement(std::string_view tag) { return Find<Types>(tag); }

}  // namespace VL::Registry
