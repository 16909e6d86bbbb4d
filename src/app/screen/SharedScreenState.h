#pragma once

#include <vector>

#include "engine/core/Engine.h"

namespace VL {

/// What one screen leaves for the others. It outlasts scene roots.
struct SharedScreenState : Service {
  static SharedScreenState& Inst() { return Engine::Inst().Use<SharedScreenState>(); }

  /// The AP that the header shows at this moment. Only the header sets it.
  int NowAP = 0;

  /// The `EContentClass` of the quest list that is shown, which decides where the footer's back button leads.
  int questContentID = 0;
  int questMemoryStoneType = 0;

  /// The guild pages that the player has come through, kept by the guild screen. 0 is the player's own guild.
  std::vector<int> jumpGuildID;
};

}  // namespace VL
