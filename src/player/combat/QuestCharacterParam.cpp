/*
 * Builds a combatant from a party member's or an enemy's parameters and applies to it what happens
 * in battle: damage, healing, buffs, ailments and the passing of turns. Stun and rage are handed
 * on to the enemy part, whose gauge rules decide whether one began; for a party member these calls
 * report false. Buffs and ailments live in separate lists but take their header index from one
 * counter, by which `GetStatus` merges them again. The stored forms at the end carry this state,
 * the private counter included.
 */
#include "player/combat/QuestCharacterParam.h"

#include <algorithm>

#include "base/Log.h"
#include "master/DBManager.h"
#include "player/RequiredRow.h"
#include "player/StoredForm.h"
#include "player/UserDataManager.h"

namespace VL {
namespace {

constexpr int LAST_TUTORIAL_SCENE = 2;
constexpr int DYNAMIS_HATE = 50;
constexpr float STUN_HEALED_BY_REST = 0.2f;

// Scenes up to and including 2 count as the tutorial. Without a user status the answer is no.
bool IsInTutorial() {
  const auto& status = UserDataManager::Inst()._user_status;
  return status && status->tutorial_scene <= LAST_TUTORIAL_SCENE;
}

// A guest's id and a regular character's id belong to different tables, so the guest flag must
// pick the table before the id means anything.
int IllustOf(const QuestPlayerParam& member) {
  const DBManager& db = DBManager::Inst();
  const int id = member.CHARACTER_ID;
  return member.IS_GUEST ? RequiredRow(db.GetCharacterGuest_ID(id), "m_character_guest", id).illust_id
                         : RequiredRow(db.GetCharacter_ID(id), "m_character", id).illust_id;
}

template <class Source>
void TakeElements(const Source& source, QuestCharacterParam& combatant) {
  combatant.FIRE = source.fire;
  combatant.THUNDER = source.thunder;
  combatant.WATER = source.water;
  combatant.EARTH = source.earth;
}

// Takes a turn off every entry first and then drops those with none left. An entry made with 3
// turns survives two calls and goes in the third.
template <class Entry>
void CountDown(std::vector<Entry>& entries, int Entry::* turns) {
  for (Entry& entry : entries) --(entry.*turns);
  std::erase_if(entries, [&](const Entry& entry) { return entry.*turns < 1; });
}

}  // namespace

// Members are initialized in the order of their declaration, so `MODEL_ID` reads `param` before
// `_player` moves it away. Declaring `_player` above `MODEL_ID` would break that. The body must
// read `_player`, not `param`. `SLASH`, `STRIKE` and `SHOOT` stay 0 for a party member.
QuestCharacterParam::QuestCharacterParam(int id, QuestPlayerParam param)
    : ID(id), MODEL_ID(IllustOf(param)), _player(std::move(param)) {
  const auto status = _player->IS_GUEST ? StatusCalclator::GetGuestStatus(_player->CHARACTER_ID)
                                        : StatusCalclator::GetStatus(_player->CHARACTER_ID, true);
  LV = status.lv;
  HP = HP_MAX = status.hp;
  _player->ST = _player->ST_MAX = status.st;
  _player->STRENGTH = status.strength;
  _player->TOUGHNESS = status.toughness;
  _player->MAGIC = status.magic;
  _player->MIND = status.mind;
  ATK = status.entity.attack;
  DEF = status.entity.defense;
  MATK = status.entity.magic_attack;
  MDEF = status.entity.magic_defense;
  AGILITY = status.agility;
  LUCK = status.luck;
  TakeElements(status, *this);
}

// `param` has been moved from once the body runs, so the master row is reached through `_enemy`.
// An enemy's `LUCK` stays 0, as nothing here sets it.
QuestCharacterParam::QuestCharacterParam(int id, QuestEnemyParam param)
    : ID(id), SIDE(Side::Enemy), _enemy(std::move(param)) {
  const StructEnemy& enemy = _enemy->GetStruct();
  MODEL_ID = enemy.illust_id;
  LV = enemy.lv;
  HP = HP_MAX = enemy.hp;
  ATK = enemy.attack;
  DEF = enemy.defense;
  MATK = enemy.magic_attack;
  MDEF = enemy.magic_defense;
  AGILITY = enemy.agility;

  const auto& elements = RequiredRow(DBManager::Inst().GetEnemyElement_ID(enemy.enemy_element_id), "m_enemy_element",
                                     enemy.enemy_element_id);
  SLASH = elements.slash;
  STRIKE = elements.strike;
  SHOOT = elements.shoot;
  TakeElements(elements, *this);
}

void QuestCharacterParam::Heal(int val) { HP = std::min(HP + val, HP_MAX); }

bool QuestCharacterParam::Damage(int val, int stun, RandomSource& random) {
  HP = std::max(HP - val, 0);
  // Counts the full hit, even the part beyond the last hit point: 50 damage at 30 HP leaves 0 HP
  // and adds 50. `StunHeal` relies on this sum to tell whether the enemy was hurt.
  TURN_DAMAGE += val;
  // Must follow the clamp to 0 above, which is what it tests for.
  if (_player && HP == 0 && IsInTutorial()) HP = 1;
  return _enemy && _enemy->AddStun(stun, random);
}

bool QuestCharacterParam::Rage(int rage, RandomSource& random) { return _enemy && _enemy->AddRage(rage, random); }

bool QuestCharacterParam::StunHeal() {
  // A party member, an enemy without a stun gauge, a raging one and one that took damage all keep
  // their gauge as it is.
  if (!_enemy || !_enemy->StunEnable || _enemy->IsRage() || TURN_DAMAGE != 0) return false;
  // Takes off a fifth of the maximum, not of the present filling: with a maximum of 100, a gauge
  // of 50 falls to 30.
  _enemy->DrainStun(STUN_HEALED_BY_REST);
  return true;
}

void QuestCharacterParam::AddPlayerST(int val) {
  if (_player) _player->ST = std::min(_player->ST + val, _player->ST_MAX);
}

// The extra hate is added on reading and never stored in `HATE`, so it vanishes by itself when the
// dynamis ends.
int QuestCharacterParam::GetHATE() const { return IsInDynamis() ? HATE + DYNAMIS_HATE : HATE; }

void QuestCharacterParam::SetSlot(int category, int slotNo) {
  if (!_player) return;
  _player->CATEGORY = category;
  _player->SLOT_NO = slotNo;
}

int QuestCharacterParam::GetSlotNo() const {
  // Category and slot number are joined into one number, because a slot number alone does not tell
  // main from sub.
  return _player ? PartySlot::UniqueID(_player->CATEGORY, _player->SLOT_NO) : ID;
}

void QuestCharacterParam::Buff(int type, int ele, int value, int turn) {
  // Taking the index from `_uid` here and in both ailment methods is what keeps it unique across
  // the two lists.
  BUFF_LIST.emplace_back(_uid++, type, ele, value, turn);
}

void QuestCharacterParam::Ailment(Side side, int element, int value) {
  // Leaves before an index is used up or the count rises, so a miss leaves no trace.
  if (value == 0) return;
  LogError(fmt::format("called ailment:{}", element));
  AILMENT_LIST.push_back(QuestAilment::Inflicted(_uid++, static_cast<int>(side), element, value));
  AddAilmentCount(element);
}

void QuestCharacterParam::AilmentLoad(int id, int turn) {
  // Does not raise `AILMENT_COUNT`, unlike `Ailment`: the ailment did not land in this battle.
  AILMENT_LIST.push_back(QuestAilment::Restored(_uid++, id, turn));
}

void QuestCharacterParam::AddAilmentCount(int element) { ++AILMENT_COUNT[element]; }

int QuestCharacterParam::GetAilmentCount(int element) const {
  // A type that has never landed has no entry, which reads as 0.
  const int* count = AILMENT_COUNT.Find(element);
  return count ? *count : 0;
}

const QuestAilment* QuestCharacterParam::GetAilment(int type) const {
  // New ailments go to the end of the list, so the first match is the oldest.
  const auto found = std::ranges::find(AILMENT_LIST, type, &QuestAilment::TYPE);
  return found == AILMENT_LIST.end() ? nullptr : &*found;
}

const StructSkillQuestStatusAilment* QuestCharacterParam::GetAilment_Group(int group) const {
  for (const QuestAilment& ailment : AILMENT_LIST) {
    const auto* row = DBManager::Inst().GetSkillQuestStatusAilment_ID(ailment.ID);
    // An ailment whose master row is gone is passed over here instead of throwing.
    if (row && row->effect_group == group) return row;
  }
  return nullptr;
}

std::vector<Header> QuestCharacterParam::GetStatus(int num) const {
  std::vector<Header> headers;
  for (const QuestBuffParam& buff : BUFF_LIST) headers.push_back(buff.HEADER);
  for (const QuestAilment& ailment : AILMENT_LIST) headers.push_back(ailment.HEADER);
  // The lists were joined one after the other; sorting by index restores the order of creation
  // across both.
  std::ranges::sort(headers, {}, &Header::INDEX);
  // `num` below 1 is treated as 1, and a short list is not padded: with 4 entries, 0 gives 1
  // header and 6 gives 4.
  headers.resize(std::min<std::size_t>(headers.size(), std::max(num, 1)));
  return headers;
}

void QuestCharacterParam::UpdateTurn() {
  CountDown(BUFF_LIST, &QuestBuffParam::BUFF_TURN);
  CountDown(AILMENT_LIST, &QuestAilment::TURN);
  if (_enemy) _enemy->CountDownStunAndRage();
}

// A new field of one of these types must be added to its list here too, or it is lost when a
// battle is restored.
VL_STORED_FORM(Header, INDEX, MODE)
VL_STORED_FORM(QuestBuffParam, HEADER, BUFF_TYPE, BUFF_ELEMENT, BUFF_VALUE, BUFF_TURN)
VL_STORED_FORM(QuestAilment, HEADER, SIDE, TYPE, ID, VALUE, TURN)
VL_STORED_FORM(QuestCharacterSkillParam, ID, SKILL_COUNT, SKILL_LV)
VL_STORED_FORM(QuestPlayerParam, CHARACTER_ID, CATEGORY, SLOT_NO, ST, ST_MAX, STRENGTH, TOUGHNESS, MAGIC, MIND,
               IS_GUARD, IS_DYNAMIS, DYNAMIS_CRUSH_TURN, IS_DYNAMIS_ENABLE, IS_GUEST, DYNAMIS_GAUGE, MAX_DYNAMIS_GAUGE,
               TENSION, TENSION_MAX, ATTACK_PARAM, SKILL_PARAM_LIST, DYNAMIS_ATTACK_PARAM, DYNAMIS_SKILL_PARAM_LIST)
VL_STORED_FORM(QuestEnemyParam, ENEMY_ID, ENEMY_NAME, SCALE, ACTION_ID, REMAIN_COUNT, TOTAL_COUNT, STUN_FIRE, STUN,
               STUN_MAX, STUN_NUM, STUN_TURN, StunEnable, EAP, RAGE_FIRE, RAGE_TYPE, RAGE, RAGE_MAX, RAGE_NUM,
               RAGE_TURN, RageEnable, EVASION)
VL_STORED_FORM(QuestCharacterParam, ID, MODEL_ID, SIDE, HP, HP_MAX, LV, HATE, ATK, DEF, MATK, MDEF, AGILITY, LUCK,
               SLASH, STRIKE, SHOOT, FIRE, THUNDER, WATER, EARTH, BUFF_LIST, AILMENT_LIST, AILMENT_COUNT, TURN_DAMAGE,
               _player, _enemy, _uid)

}  // namespace VL
