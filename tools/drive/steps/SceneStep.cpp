/*
 * Registers `scene`, which starts a scenario by its category, content class and id, tells it
 * whether `first` was written, and then steps the session once.
 */
#include "app/screen/MVPManager.h"
#include "tools/drive/Steps.h"

namespace VL::Drive {
namespace {

/// `scene CATEGORY CONTENT ID [first]`
void CallScene(Session& session, Words& words) {
  session.RunningGame();
  const int category = words.Integer("a category");
  const int content = words.Integer("a content class");
  const int id = words.Integer("a scene's id");
  MVPManager::Inst().CallScenario(category, content, id, words.Accept("first"), {});
  session.Step();
}

const RegisterSteps STEPS{{"scene", CallScene}};

}  // namespace
}  // namespace VL::Drive
