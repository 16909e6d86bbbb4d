#include <cctype>

#include "engine/markup/Templates.h"
#include "tests/support/EngineFixture.h"

namespace VL {
namespace {

using AllTemplates = EngineFixture;

// Hidden, so that they are configured and bound but do not wake: a screen cannot run without the rest of the game.
TEST_F(AllTemplates, FindTheirIdsStylesPicturesAndGlyphs) {
  UseResources();
  scene.SetActive(false);
  const std::vector<std::string> names = Templates::Inst().Names();
  ASSERT_FALSE(names.empty());

  for (const std::string& name : names) {
    // Tags such as <popup> are incomplete by themselves, and are built by the templates that use them.
    if (std::islower(name.front())) continue;
    EXPECT_NO_THROW(Instantiate(name, scene).Clone(scene)) << name;
    for (const std::string& fault : TakeFaults()) ADD_FAILURE() << name << ": " << fault;
    scene.DestroyChildren();
    Step();
  }
}

}  // namespace
}  // namespace VL
