#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/markup/Instantiate.h"

namespace VL {

/// The parts of a list that is filled again and again. The nth part of each filling is the same object, and those that
/// a filling leaves over stay hidden.
template <class Part>
class PartsPool {
 public:
  explicit PartsPool(std::string_view templateName) : _templateName(templateName) {}

  /// Starts a new filling.
  void Reset() {
    SetShown(false);
    _used = 0;
  }
  /// The next part of this filling, shown. One that the pool lacks is made under `parent`.
  Part& Next(Node& parent) {
    if (_used == _parts.size()) _parts.push_back(Instantiate<Part>(_templateName, parent));
    Part& part = *_parts[_used++];
    part.SetActive(true);
    return part;
  }
  std::span<const Ref<Part>> Used() const { return {_parts.data(), _used}; }
  void SetShown(bool isShown) {
    for (const Ref<Part>& part : Used()) part->SetActive(isShown);
  }

 private:
  std::string_view _templateName;
  std::vector<Ref<Part>> _parts;
  size_t _used = 0;
};

}  // namespace VL
