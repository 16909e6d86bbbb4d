#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"
#include "player/combat/BoostTurnParam.h"

namespace VL {

/// The outcome of one action, whole: the rules build and apply it, the screen only plays it back.
struct QuestActionParam {
  enum class EActionType { Boost, Item, Team, Player, Dynamis, Enemy, Ailment, Continue };
  enum class EValueType { Normal, Weak, Critical, Miss };

  /// The lists run in parallel, one element per target.
  struct Effects {
    /// The two values of `TYPE` in an item action. In any other action it is an `ESkillType`.
    static constexpr int ITEM_HP = 1;
    static constexpr int ITEM_ST = 2;

    void AddTarget(int target, int value, EValueType valueType = EValueType::Normal, int stun = 0, int rage = 0);

    int TYPE = 0;
    int ELEMENT = 0;          ///< An `EEffectElement`.
    std::vector<int> TARGET;  ///< Battle ids.
    std::vector<int> VALUE;   ///< Damage, healing, a buff's strength or an ailment's id (0: it did not land).
    int TURN = 0;
    std::vector<EValueType> VALUE_TYPE;
    std::vector<int> STUN;
    std::vector<int> RAGE;
  };

  EActionType ACT_TYPE = EActionType::Boost;
  int ID = 0;  ///< The actor's battle id, or the item's id.
  std::int64_t SKILL_ID = 0;
  std::string NAME;  ///< Empty when no name is shown.
  int UP_TENSION = 0;
  std::vector<Effects> EFFECTS;
  std::optional<BoostTurnParam> BOOST;
};

/// One use of an item, as it is reported to the server.
struct QuestActionParamJson {
  int item_id = 0;
  int character_id = 0;
};

void to_json(Json& json, const QuestActionParam& record);
void from_json(const Json& json, QuestActionParam& record);
void to_json(Json& json, const QuestActionParamJson& record);

}  // namespace VL
