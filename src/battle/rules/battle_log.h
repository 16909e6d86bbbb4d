#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "player/combat/QuestActionParam.h"

namespace VL {
struct QuestBattleData;
}

namespace VL::API {

/// Every action since the battle screen was entered, and the statistics that are reported when the step ends.
class battle_log {
 public:
  /// An action that set a record, and the total with which it did.
  struct Feat {
    int total = 0;
    QuestActionParam action;
  };

  void AddAction(int turn, const QuestActionParam& param);
  /// The combatant's first action in the latest turn that has any; or null.
  const QuestActionParam* GetLastAction(int id) const;
  /// The report, which names characters and enemies by their master ids.
  std::string GetResultPackJson(const QuestBattleData& battle) const;

  int LAST_TUEN = 0;
  std::optional<Feat> MAX_DAMAGE;
  std::optional<Feat> MIN_DEAL_DAMAGE;  ///< The gentlest action of an enemy.
  std::optional<Feat> MAX_HEAL;
  std::vector<QuestActionParam> ITEM_LOG;
  int TOTAL_ACTION_NUM = 0;
  int TOTAL_DYNAMIS_NUM = 0;
  int TOTAL_CRITICAL_NUM = 0;
  int TOTAL_CONTINUE_NUM = 0;
  std::array<int, 2> MAX_BOOST_TUEN_RANK{};  ///< The party's, then the enemies'.

 private:
  void CountBoost(const BoostTurnParam& boost);
  void CountPartyAction(const QuestActionParam& param);
  void CountEnemyAction(const QuestActionParam& param);

  std::map<int, std::vector<QuestActionParam>> _htLog;
};

}  // namespace VL::API
