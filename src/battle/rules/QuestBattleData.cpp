/*
 * Looks up, checks and writes back the record of a running battle. Find and FindMember hand out
 * the shared combatants themselves, so a change made through the result changes the battle.
 * Reflection copies the outcome into the quest in progress, and IsWhole tests a record that was
 * read from storage before anyone relies on it.
 */
#include "battle/rules/QuestBattleData.h"

#include <algorithm>

#include "base/Log.h"
#include "battle/rules/BattleID.h"
#include "player/StoredForm.h"
#include "player/UserDataManager.h"

namespace VL {

CombatantPtr QuestBattleData::Find(int id) const {
  // The projection reaches through the pointers, so a null entry in `_htChara` would break this
  // search.
  const auto found = std::ranges::find(_htChara, id, &QuestCharacterParam::ID);
  return found == _htChara.end() ? nullptr : *found;
}

CombatantPtr QuestBattleData::FindMember(int characterID, bool isGuest) const {
  const auto found = std::ranges::find_if(_htChara, [&](const CombatantPtr& combatant) {
    const auto& member = combatant->_player;
    // A guest can be the same character as a regular member, so the id alone does not tell them
    // apart.
    return member && member->CHARACTER_ID == characterID && member->IS_GUEST == isGuest;
  });
  return found == _htChara.end() ? nullptr : *found;
}

bool QuestBattleData::IsWhole() const {
  std::vector<int> ids;
  for (const CombatantPtr& combatant : _htChara) {
    const int id = combatant->ID;
    const bool isEnemy = BattleID::IsEnemy(id);
    // Ids run from 1 to 13 without repeats, and the side must fit the id: 11 with a party member's
    // data fails, as does an entry with both kinds of data or neither.
    if (combatant->_player.has_value() == combatant->_enemy.has_value() || combatant->_enemy.has_value() != isEnemy ||
        id < 1 || id >= BattleID::FIRST_ENEMY + BattleID::MAX_BATTLE_ENEMY || std::ranges::find(ids, id) != ids.end()) {
      return false;
    }
    ids.push_back(id);
  }
  // Runs after the loop because it needs the full list of ids.
  const auto isKnown = [&](int id) { return std::ranges::find(ids, id) != ids.end(); };
  return std::ranges::all_of(_turnSet, isKnown) && std::ranges::all_of(_battleAll, isKnown) &&
         std::ranges::all_of(_htDeadMan, [&](const auto& fall) { return isKnown(fall.first); });
}

void QuestBattleData::Reflection() const {
  const auto& quest = UserDataManager::Inst()._user_quest_progress;
  if (!quest) return LogError("critical error.");

  for (auto& status : quest->party_status) {
    const CombatantPtr member = FindMember(status.character_id, status.is_guest);
    // Someone in the quest's party who is not in this battle keeps the status as it was.
    if (!member) continue;
    status.SetHP(member->HP);
    status.SetPosition(member->_player->CATEGORY, member->_player->SLOT_NO);
    status.SetAilment(member->AILMENT_LIST);
  }
  for (const auto& [itemID, amount] : _itemDic) quest->SetQuestItem(itemID, amount);
}

void to_json(Json& json, const CombatantPtr& combatant) { json = *combatant; }

void from_json(const Json& json, CombatantPtr& combatant) {
  // Reading makes a new object for each combatant, so pointers taken before a load do not refer to
  // the loaded ones.
  combatant = std::make_shared<QuestCharacterParam>(json.get<QuestCharacterParam>());
}

VL_STORED_FORM(QuestBattleData, _htChara, _htDeadMan, _turnCount, _turnSet, _battleAll, _playerBoostRank,
               _enemyBoostRank, _boostTurn, _playerBoost, _enemyBoost, _boostTurnData, _questID, _stepID, EscapeSetting,
               _itemDic)

}  // namespace VL
