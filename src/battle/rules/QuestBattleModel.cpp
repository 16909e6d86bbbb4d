/*
 * Builds a battle from the quest in progress and the master data, and carries its results back.
 * SetData loads the tables and then runs SetUp, which fills `_battleData` with a fresh first turn.
 * BattleDataLoad may afterwards replace that with a saved battle, but only for the quest and step
 * that SetUp has entered. During the battle, the roster methods filter one list of combatants
 * shared by both sides. SettleProgress and SettleEscape run once a reply has replaced the quest
 * record, and save the story state together with it.
 */
#include "battle/rules/QuestBattleModel.h"

#include <algorithm>

#include "base/IEnumerableExtention.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "battle/rules/BattleID.h"
#include "master/CommonTables.h"
#include "master/DBManager.h"
#include "platform/CacheSystem.h"
#include "player/UserDataManager.h"

namespace VL {
namespace {

using PartyStatus = UserDataManager::PartyStatus;

std::vector<DBNames> BattleTables() {
  using enum DBNames;
  // clang-format off
  std::vector<DBNames> tables = WithCommonTables({
      m_quest_act, m_quest_act_condition, m_enemy, m_enemy_action, m_enemy_action_control, m_enemy_element,
      m_enemy_group, m_enemy_skill, m_enemy_rage_type, m_skill_quest_effect_detail, m_illust_background,
      m_boost_turn, m_boost_turn_action, m_boost_turn_detail, m_boost_turn_effect});
  // clang-format on
  std::ranges::copy(BattleScenes::Tables(), std::back_inserter(tables));
  return tables;
}

// The status holds two parallel lists: ids "3,5" with turns "2,1" mean ailment 3 for two turns and
// 5 for one. An entry without a partner, or with a zero or unreadable number, is dropped.
void LoadAilments(QuestCharacterParam& member, const PartyStatus& status) {
  if (!status.ailment_id) return;
  const std::vector<std::string> ids = Strings::Split(*status.ailment_id, ",");
  const std::vector<std::string> turns = Strings::Split(status.ailment_turn.value_or(""), ",");
  for (std::size_t i = 0; i < std::min(ids.size(), turns.size()); ++i) {
    const int id = Strings::TryParseInt(ids[i]).value_or(0);
    const int turn = Strings::TryParseInt(turns[i]).value_or(0);
    if (id != 0 && turn != 0) member.AilmentLoad(id, turn);
  }
}

// Without an `act` row the member can't use dynamis and gets no starting gauge. With one,
// dynamis_rate is a percentage of the gauge's maximum: a rate of 25 on a maximum of 200 adds 50.
CombatantPtr MakeMember(int id, const PartyStatus& status, const StructQuestAct* act) {
  auto member = std::make_shared<QuestCharacterParam>(id, status.GetQuestPlayerParam());
  QuestPlayerParam& player = *member->_player;
  player.IS_DYNAMIS_ENABLE = player.IS_DYNAMIS_ENABLE && act && act->dynamis_enable == 1;
  if (act) player.AddDynamisGauge(static_cast<float>(act->dynamis_rate) / 100 * player.MAX_DYNAMIS_GAUGE);
  member->SetHP(status.hp);
  LoadAilments(*member, status);
  return member;
}

/// Gives the record that a reply has brought what only the client knows of the story.
API::user_quest_progress& RestoreStory(const API::user_quest_progress& before) {
  const auto& progress = UserDataManager::Inst()._user_quest_progress;
  // `before` has to be a copy made before the reply was merged; a reference to the store's own
  // record would only copy the story fields onto themselves.
  if (!progress) throw std::runtime_error("the reply has no quest in progress.");
  progress->scenario_background = before.scenario_background;
  progress->already_read_scenario = before.already_read_scenario;
  return *progress;
}

template <class Predicate>
Roster Filtered(const Roster& roster, Predicate keeps) {
  Roster kept;
  std::ranges::copy_if(roster, std::back_inserter(kept), keeps);
  return kept;
}

}  // namespace

void QuestBattleModel::SetData(bool, const ScreenContext&) {
  // SetUp reads master rows throughout, so it waits for the load to finish.
  DBManager::Inst().Load(BattleTables(), {this, [this] { SetUp() ? _onSetData() : onSetUpFailed(); }});
}

bool QuestBattleModel::SetUp() {
  const UserDataManager& store = UserDataManager::Inst();
  const auto step = store._user_quest_progress ? store.GetNowQuestProgressStepInfo() : nullptr;
  // For a battle step, `value` is the id of the enemy group. Everything that can fail is checked
  // before `_battleData` is touched, so a failed set-up leaves the old state in place.
  const StructEnemyGroup* group = step ? DBManager::Inst().GetEnemyGroup_ID(step->value) : nullptr;
  if (!group) {
    LogError(fmt::format("enemy_group_id]{}", step ? step->value : 0));
    return false;
  }

  const API::user_quest_progress& progress = *store._user_quest_progress;
  _battleData = {};
  _battleLog = {};
  ResetCritical();
  // The quest and step ids must be in place before the members are made, because GetAct looks up
  // its row by them.
  _battleData._questID = progress.quest_id;
  _battleData._stepID = progress.step_id;
  _battleData._itemDic = progress.quest_items;
  _battleData._turnCount = 1;
  _isFirst = step->is_first;
  const StructQuest* quest = DBManager::Inst().GetQuest_ID(progress.quest_id);
  _contentID = quest ? quest->content_class_id : 0;

  _scenes.SetScenarioMain(_contentID, progress.quest_id, progress.step_id);
  // Members enter before the enemies, and this order of entry settles ties in the turn order.
  SetCharacterData();
  SetEnemyGroupData(*group);
  InitTurn();
  return true;
}

const StructQuestAct* QuestBattleModel::GetAct() const {
  return DBManager::Inst().First<DBNames::m_quest_act>(
      {{&StructQuestAct::quest_id, _battleData._questID}, {&StructQuestAct::step_id, _battleData._stepID}});
}

// Brings the combatants into line with the quest's party and can run again during a battle. A
// member already present keeps its HP and other state and only changes place, a new one is
// created, and one who has left the party is removed.
void QuestBattleModel::SetCharacterData() {
  // Starting from the enemies keeps them out of the removal below, which drops everyone not in
  // this list.
  Roster present = GetEnemy();
  for (const PartyStatus& status : UserDataManager::Inst()._user_quest_progress->party_status) {
    CombatantPtr member = _battleData.FindMember(status.character_id, status.is_guest);
    if (!member) {
      member = _battleData._htChara.emplace_back(MakeMember(FreeMemberID(status.GetUniqueID()), status, GetAct()));
    }
    member->SetSlot(status.category, status.slot_no);
    present.push_back(member);
  }
  std::erase_if(_battleData._htChara, [&](const CombatantPtr& known) { return !ContainsTarget(present, known); });
  RefreshFront();
}

// A member keeps its id when it changes places, so the id preferred for a newcomer may be taken.
// The lowest free one from 1 to 10 is used then: with 1, 2 and 3 in use and 2 preferred, it is 4.
int QuestBattleModel::FreeMemberID(int preferred) const {
  if (!_battleData.Find(preferred)) return preferred;
  for (int id = 1; !BattleID::IsEnemy(id); ++id) {
    if (!_battleData.Find(id)) return id;
  }
  throw std::runtime_error("the party has too many members.");
}

// Writes back the places alone, whereas QuestBattleData::Reflection also writes HP, ailments and
// items.
void QuestBattleModel::ReflectPlaces() const {
  for (PartyStatus& status : UserDataManager::Inst()._user_quest_progress->party_status) {
    const CombatantPtr member = _battleData.FindMember(status.character_id, status.is_guest);
    if (member) status.SetPosition(member->_player->CATEGORY, member->_player->SLOT_NO);
  }
}

void QuestBattleModel::SetEnemyGroupData(const StructEnemyGroup& group) {
  // The first time on a step, a group that would allow escape forbids it; the boss and forbidden
  // settings stay as they are.
  const bool isNewGround = _isFirst && group.escape_setting == QuestBattleData::ESCAPE_ALLOWED;
  _battleData.EscapeSetting = isNewGround ? QuestBattleData::ESCAPE_FORBIDDEN : group.escape_setting;

  int id = BattleID::FIRST_ENEMY;
  for (const auto& [enemyID, eap] :
       {std::pair(group.enemy_id_1, group.enemy_eap_1), std::pair(group.enemy_id_2, group.enemy_eap_2),
        std::pair(group.enemy_id_3, group.enemy_eap_3)}) {
    // The id advances only for a filled place, so a group with its second place empty gets ids 11
    // and 12, not 11 and 13.
    if (enemyID != 0) SetEnemyData(id++, enemyID, eap);
  }
  _battleData._boostTurn.Init(group.boost_turn_id);
  FillBoostWindow();
}

void QuestBattleModel::SetEnemyData(int id, int enemyID, int eap) {
  _battleData._htChara.push_back(std::make_shared<QuestCharacterParam>(id, QuestEnemyParam(enemyID, eap)));
}

void QuestBattleModel::BattleDataSave() const { CacheSystem::Save(UserDataManager::BattleFileName, _battleData); }

bool QuestBattleModel::BattleDataLoad() {
  auto saved = CacheSystem::Load<QuestBattleData>(UserDataManager::BattleFileName);
  // A save from another quest or step is ignored, and `_battleData` stays as SetUp left it.
  if (!saved || saved->_questID != _battleData._questID || saved->_stepID != _battleData._stepID) return false;
  // A file that reads but does not hold together is as damaged as one that does not read, and the battle goes on from
  // its fresh state in both cases.
  if (!saved->IsWhole()) {
    LogError("the battle to resume is damaged");
    return false;
  }
  // This replaces every combatant object, so rosters and pointers fetched earlier no longer belong
  // to the battle.
  _battleData = std::move(*saved);
  return true;
}

void QuestBattleModel::BattleDataClear() { CacheSystem::Clear(UserDataManager::BattleFileName); }

// At the end of a step the battle file is deleted, as there is nothing left to resume. In any
// other phase the battle file stays, and the step selected before the reply is put back. Saving
// comes last so that the stored record includes the restored story and the phase.
void QuestBattleModel::SettleProgress(const API::user_quest_progress& before, QuestPhase phase) {
  API::user_quest_progress& progress = RestoreStory(before);
  progress.phase = phase;
  if (phase == QuestPhase::StepEnd) {
    BattleDataClear();
  } else {
    progress.select_step_id = before.select_step_id;
  }
  UserDataManager::Inst().UserQuestProgressSave();
}

// Like the end of a step, this drops the battle file, but the phase stays as the reply has set it.
void QuestBattleModel::SettleEscape(const API::user_quest_progress& before) {
  RestoreStory(before);
  BattleDataClear();
  UserDataManager::Inst().UserQuestProgressSave();
}

Roster QuestBattleModel::GetRow(int category) const {
  const auto isInRow = [&](const CombatantPtr& one) { return one->_player && one->_player->CATEGORY == category; };
  return OrderByNum(Filtered(GetAllCharacter(), isInRow), &QuestCharacterParam::GetSlotNo);
}

Roster QuestBattleModel::GetMemberCharacter() const { return GetRow(PartySlot::MAIN); }

Roster QuestBattleModel::GetSubCharacter() const { return GetRow(PartySlot::SUB); }

Roster QuestBattleModel::GetEnemy() const {
  return Filtered(GetAllCharacter(), [](const CombatantPtr& one) { return one->_enemy.has_value(); });
}

// Reports each fall once: asking also marks the fallen in `_htDeadMan`, so a second call returns
// only those who have fallen since. `exchange` runs only at 0 HP, so the living are not marked.
Roster QuestBattleModel::GetDeadMan() {
  return Filtered(GetAllCharacter(), [&](const CombatantPtr& one) {
    return one->HP == 0 && !std::exchange(_battleData._htDeadMan[one->ID], true);
  });
}

void QuestBattleModel::MemberSort(int partyCategory1, int slotNo1, int partyCategory2, int slotNo2) {
  const Roster& all = GetAllCharacter();
  const auto standingAt = [&](int category, int slotNo) {
    return std::ranges::find(all, PartySlot::UniqueID(category, slotNo), &QuestCharacterParam::GetSlotNo);
  };
  // Both are found before either moves; otherwise the second search could find the member just
  // placed there.
  const auto first = standingAt(partyCategory1, slotNo1);
  const auto second = standingAt(partyCategory2, slotNo2);
  // Nothing moves unless both places are taken, so a member can't be sent to an empty place this
  // way.
  if (first == all.end() || second == all.end()) return;
  (*first)->SetSlot(partyCategory2, slotNo2);
  (*second)->SetSlot(partyCategory1, slotNo1);
}

// The step lists its enemies by number, so id 11 is looked up as 1. A missing step or enemy is
// logged and gives 0, the same as an enemy without a box.
int QuestBattleModel::GetBoxRank(int id) {
  const auto step = UserDataManager::Inst().GetNowQuestProgressStepInfo();
  const int number = BattleID::EnemyNumber(id);
  const auto* enemy = step ? step->enemies.Find(number) : nullptr;
  if (!enemy) LogError(step ? fmt::format("not found step enemy : {}", number) : "not found step info.");
  return enemy ? enemy->resource_rarity : 0;
}

std::vector<int> QuestBattleModel::GetBoxRanks() const {
  std::vector<int> ranks;
  for (const CombatantPtr& enemy : GetEnemy()) {
    // Only fallen enemies count, and a rank of 0 adds no box, so the list can be shorter than the
    // number of the fallen.
    const int rank = enemy->HP == 0 ? GetBoxRank(enemy->ID) : 0;
    if (rank != 0) ranks.push_back(rank);
  }
  return ranks;
}

}  // namespace VL
