#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"
#include "net/replies/ArenaSchedule.h"
#include "net/replies/GuildBattleRecord.h"
#include "net/replies/GuildRecords.h"
#include "net/replies/Reward.h"

namespace VL::API {

/// The reply of "/guild_battle/index": the arena preparation page.
struct EventGuildBattleTop : ArenaSchedule {
  struct GuildData {
    GuildData() = default;
    explicit GuildData(const Json& context);

    API::guild guild;
    std::string strategy_comment;
  };

  /// The player's chosen unit.
  struct Party {
    Party() = default;
    explicit Party(const Json& context);

    std::string unit_name;
    int leader_character_id = 0;
    int total_power = 0;
  };

  /// A step of the battle-point ladder.
  struct BPReward : Reward {
    BPReward() = default;
    explicit BPReward(const Json& context);

    int id = 0;
    int bp_id = 0;
    int need_point = 0;
  };

  /// A row of a rank reward list.
  struct Rewards : Reward {
    Rewards() = default;
    explicit Rewards(const Json& context);

    int reward_id = 0;
    int active_member_num = 0;
    int rank = 0;
  };

  EventGuildBattleTop() = default;
  explicit EventGuildBattleTop(const Json& context);

  int guild_battle_status = 0;  ///< 0 without an opponent. 1 and 2 are the matched states.
  GuildData guild;
  GuildData rival_guild;
  std::map<int, int> guild_guardians;  ///< Guardian ids by slot number.
  int regular_request_count = 0;
  int support_request_count = 0;
  int role_request = 0;  ///< 1 front, 2 back.
  Party party;
  int bp = 0;
  std::vector<BPReward> bp_rewards;
  std::vector<Rewards> rank_participation_rewards;
  std::vector<Rewards> rank_win_rewards;
  std::vector<int> banners;
  std::optional<GuildBattleRecord> battle_result_cache;
  int post_id = 0;
};

}  // namespace VL::API
