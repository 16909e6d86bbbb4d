#pragma once

#include <string>
#include <vector>

#include "engine/markup/Attributes.h"

namespace VL {

struct ComponentType;

/// A node as a template describes it, with its styles, parameters and includes worked in.
struct Blueprint {
  struct Part {
    const ComponentType* type;
    /// The template whose ids the component binds first.
    const std::string* writtenIn;
  };

  std::string id;
  const std::string* writtenIn = nullptr;
  std::string origin;
  /// Where it goes in the template that it is handed to.
  std::string slot;
  std::vector<Part> components;
  std::vector<Attributes::Entry> attributes;
  std::vector<Blueprint> children;
};

}  // namespace VL
