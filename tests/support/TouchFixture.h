#pragma once

#include "engine/input/Input.h"
#include "tests/support/EngineFixture.h"

namespace VL {

/// An engine with the published resources and a finger. Places count from the middle of the screen, y up.
class TouchFixture : public EngineFixture {
 protected:
  TouchFixture() { UseResources(); }

  void Press(Vec2 place = {}) {
    Step();
    Input::Inst().Press(Engine::CANVAS_SIZE / 2 + place);
    Step();
  }
  void MoveBy(Vec2 distance, int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      Input::Inst().Move(Input::Inst().Position() + distance / static_cast<float>(frames));
      Step();
    }
  }
  void Release() {
    Input::Inst().Release(Input::Inst().Position());
    Step();
  }
  void Tap(Vec2 place = {}) {
    Press(place);
    Release();
  }
};

}  // namespace VL
