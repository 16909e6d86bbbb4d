#pragma once

#include "app/Reattacher.h"

namespace VL {

/// The base of every reusable part. Make one with `Instantiate<PartsFoo>("PartsFoo", parent)`, or include its template.
class PartsBase : public Reattacher {
 public:
  void Awake() override { Reattach(); }
};

}  // namespace VL
