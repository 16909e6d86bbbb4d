/*
 * Registers `monkey`, which touches at random, either a given number of times or, with `away`,
 * until the current screen changes.
 */
#include <fmt/format.h>

#include "app/screen/MVPManager.h"
#include "tools/drive/Monkey.h"
#include "tools/drive/Steps.h"

namespace VL::Drive {
namespace {

/// Enough to fight a battle out by chance.
constexpr int TOUCHES_TO_GET_AWAY = 10000;

void GetAway(Monkey& monkey) {
  // Remembered before the first touch; a change to whatever other screen counts as a way out.
  const EUINames screen = MVPManager::Inst().CurrentScreen();
  if (monkey.TouchUntil([&] { return MVPManager::Inst().CurrentScreen() != screen; }, TOUCHES_TO_GET_AWAY)) return;
  throw Failure(fmt::format("{} random touches found no way out of {}", TOUCHES_TO_GET_AWAY, ToString(screen)));
}

void TouchAtRandom(Session& session, Words& words) {
  Monkey monkey(session);
  if (words.Accept("away")) return GetAway(monkey);
  // A count of zero or less touches nothing.
  for (int touches = words.Integer("a number of touches"); touches > 0; --touches) monkey.Touch();
}

const RegisterSteps STEPS{{"monkey", TouchAtRandom}};

}  // namespace
}  // namespace VL::Drive
