#pragma once

namespace VL {

class QuestCharacterParam;

/// The fighters of a running battle, as the item rules need them. The battle's state record implements this.
class Combatants {
 public:
  /// The combatant with a battle id, or null.
  virtual const QuestCharacterParam* GetBattleStatus(int id) const = 0;

 protected:
  ~Combatants() = default;
};

}  // namespace VL
