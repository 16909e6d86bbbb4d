#pragma once

#include <optional>
#include <vector>

#include "base/Json.h"
#include "base/OrderedMap.h"
#include "master/Enums.h"
#include "player/combat/QuestAilment.h"
#include "player/combat/QuestBuffParam.h"
#include "player/combat/QuestEnemyParam.h"
#include "player/combat/QuestPlayerParam.h"

namespace VL {

struct StructSkillQuestStatusAilment;

/// One fighter of a quest battle. It has exactly one of `_player` and `_enemy`. It is a plain value: a copy shares
/// nothing with the original, and its JSON form restores it whole.
class QuestCharacterParam {
 public:
  enum class Side { Player = 1, Enemy = 2 };

  /// The three kinds of buff that `GetSupport` and `GetElement` can ask for.
  enum class SupportType { ATTACK = 1, DEFENSE = 2, SUPPORT = 3 };

  /// The strongest buff and the strongest debuff of one kind, in percent.
  struct Support {
    float Apply(float value) const;

    float up = 0;
    float down = 0;
  };

  QuestCharacterParam() = default;
  QuestCharacterParam(int id, QuestPlayerParam param);
  QuestCharacterParam(int id, QuestEnemyParam param);

  /// Unchecked: -1 marks a combatant that has escaped.
  void SetHP(int hp) { HP = hp; }
  void Heal(int val);
  /// Whether a stun began. During the tutorial a party member keeps its last hit point.
  bool Damage(int val, int stun, RandomSource& random);
  /// Whether a rage began.
  bool Rage(int rage, RandomSource& random);
  /// Whether the stun gauge fell: it does for a calm enemy that has not been hurt since its last action.
  bool StunHeal();
  void AddPlayerST(int val);
  void SetHate(int hate) { HATE = hate; }
  int GetHATE() const;
  void SetSlot(int category, int slotNo);
  /// A party member's present place (which after a swap is not its `ID`); an enemy's `ID`.
  int GetSlotNo() const;

  void Buff(int type, int ele, int value, int turn);
  /// `value` is the ailment's id; 0 means that it did not land.
  void Ailment(Side side, int element, int value);
  void AilmentLoad(int id, int turn);
  void AddAilmentCount(int element);
  int GetAilmentCount(int element) const;
  /// The oldest ailment of a type, or null.
  const QuestAilment* GetAilment(int type) const;
  /// The master row of the oldest ailment of a group, or null.
  const StructSkillQuestStatusAilment* GetAilment_Group(int group) const;
  /// The oldest `num` buffs and ailments, in order of creation.
  std::vector<Header> GetStatus(int num) const;
  /// Counts buffs, ailments, stun and rage down by a turn.
  void UpdateTurn();

  // Effective values: with dynamis, rage and buffs.
  Support GetSupport(SupportType type, EEffectElement element) const;
  float GetAtk() const;
  float GetDef() const;
  float GetMAtk() const;
  float GetMDef() const;
  /// Takes the agility boosts of both sides and uses its own side's.
  float GetAgility(float playerBoost, float enemyBoost) const;
  float GetElement(int ele, SupportType skillType) const;
  float GetDynamisElement(int ele) const;

  int ID = 0;
  int MODEL_ID = 0;
  Side SIDE = Side::Player;
  int HP = 0;
  int HP_MAX = 0;
  int LV = 0;
  int HATE = 0;
  int AGILITY = 0;
  int LUCK = 0;
  int SLASH = 0;
  int STRIKE = 0;
  int SHOOT = 0;
  int FIRE = 0;
  int THUNDER = 0;
  int WATER = 0;
  int EARTH = 0;
  std::vector<QuestBuffParam> BUFF_LIST;
  std::vector<QuestAilment> AILMENT_LIST;
  OrderedMap<int, int> AILMENT_COUNT;  ///< How often each type has landed in this battle.
  int TURN_DAMAGE = 0;                 ///< Damage taken since the combatant's own last action.
  std::optional<QuestPlayerParam> _player;
  std::optional<QuestEnemyParam> _enemy;

 private:
  struct PowerRule;

  friend void to_json(Json& json, const QuestCharacterParam& record);
  friend void from_json(const Json& json, QuestCharacterParam& record);

  bool IsInDynamis() const { return _player && _player->IS_DYNAMIS; }
  float GetPower(int base, const PowerRule& rule) const;
  int GetBaseElement(EEffectElement element) const;

  int ATK = 0;
  int DEF = 0;
  int MATK = 0;
  int MDEF = 0;
  /// The next header index. It is saved with the entries, so that a resumed battle repeats none of theirs.
  int _uid = 0;
};

}  // namespace VL
