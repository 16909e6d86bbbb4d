#pragma once

#include "app/screen/BModel.h"
#include "net/replies/EventGuildBattleTop.h"

namespace VL {

/// The arena page of the player's guild, fetched again on every visit.
class GuildPreparationModel : public BModel {
 public:
  /// `context` is the reply of "/guild_battle/index".
  void SetData(bool first, const ScreenContext& context) override;
  void Dispose() override {}

  API::EventGuildBattleTop eventGuildBattleTop;

  /// Whether the player fights in a battle of the guild that is matched now.
  static bool IsArenaActive(const API::EventGuildBattleTop& top);
  /// Tells the footer and the reminders of the guild's arena hours.
  static void ShareSchedule(const API::EventGuildBattleTop& top);
};

}  // namespace VL
