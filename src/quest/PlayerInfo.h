#pragma once

#include "engine/core/Engine.h"

namespace VL {

/// The quest party that the player has chosen for departure. Nothing stores it, so every run begins with party 1.
struct PlayerInfo : Service {
  static constexpr int MAX_MAIN_CHARA = 4;
  static constexpr int MAX_SUB_CHARA = 2;

  static PlayerInfo& Inst() { return Engine::Inst().Use<PlayerInfo>(); }

  /// From 1. It is also the party's id.
  int selectPartyIndex = 1;
};

}  // namespace VL
