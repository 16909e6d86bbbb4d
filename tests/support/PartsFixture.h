#pragma once

#include "assets/AssetManager.h"
#include "tests/support/PlayerFixture.h"

namespace VL {

/// The veteran's game with every template and picture, for testing a part without its screen.
class PartsFixture : public VeteranFixture {
 protected:
  PartsFixture() { UseResources(); }

  AssetManager assets;
};

}  // namespace VL
