/*
 * Drives a combatant through the events of a fight and checks the state it is left in: damage,
 * stun, rage, buffs, ailments, transformation, and a save and reload. Combatants are built from
 * the rows set by SmallGame and by the fixture's constructor, so the expected numbers follow from
 * those rows. A combatant carries a `_player` or an `_enemy` part, which the checks read after
 * calling the combatant. Turns pass by calls of UpdateTurn, so their number before a check
 * matters.
 */
#include "base/Random.h"
#include "player/combat/QuestCharacterParam.h"
#include "tests/player/SmallGame.h"

namespace VL {
namespace {

using Side = QuestCharacterParam::Side;
using PartyStatus = API::user_quest_progress::PartyStatus;

class CombatantTest : public SmallGame {
 protected:
  CombatantTest() {
    // Enemy 1 has gauges that a test can fill: stun 50 growing by 25, rage 150 growing by 60.
    // Enemy 2 has -1 for both limits and can be neither stunned nor enraged.
    SetRows(master, DBNames::m_enemy, R"([
      {"id": 1, "hp": 120, "attack": 100, "evasion": 15, "enemy_element_id": 1, "max_stan_first": 50,
       "max_stan_correct": 25, "down_turn": "1", "rage_type": 1, "max_rage_first": 150, "max_rage_correct": 60,
       "rage_turn": "2:3", "eap_first": 5},
      {"id": 2, "enemy_element_id": 1, "max_stan_first": -1, "rage_type": 1, "max_rage_first": -1}])");
    SetRows(master, DBNames::m_enemy_element, R"([{"id": 1, "strike": 100, "thunder": 100}])");
    SetRows(master, DBNames::m_enemy_rage_type, R"([{"id": 1, "attack": 50, "evasion_rate": 50}])");
  }

  static QuestCharacterParam Member(int characterId, bool isGuest = false) {
    PartyStatus status;
    status.character_id = characterId;
    status.is_guest = isGuest;
    return {1, status.GetQuestPlayerParam()};
  }
  static QuestCharacterParam Enemy(int id = 1) { return {11, QuestEnemyParam(id, 2)}; }
  static void Buff(QuestCharacterParam& target, ESkillType type, EEffectElement element, int value, int turns = 1) {
    target.Buff(ToInt(type), ToInt(element), value, turns);
  }

  RandomSource random;
};

TEST_F(CombatantTest, MembersAndGuestsGetTheirSkills) {
  Merge<API::user_character_skill>(R"([{"character_id": 1, "skill_id": 32}, {"character_id": 1, "skill_id": 31}])");
  const auto ids = [](const auto& skills) { return Column(skills, &QuestCharacterSkillParam::ID); };
  const QuestPlayerParam hero = *Member(HERO)._player;
  EXPECT_THAT(ids(hero.SKILL_PARAM_LIST), ElementsAre(31, 32));
  EXPECT_THAT(ids(hero.DYNAMIS_SKILL_PARAM_LIST), ElementsAre(50));
  EXPECT_TRUE(hero.ATTACK_PARAM.ID == 10 && hero.DYNAMIS_ATTACK_PARAM->ID == 40);

  const QuestPlayerParam guest = *Member(GUEST, true)._player;
  EXPECT_THAT(ids(guest.SKILL_PARAM_LIST), ElementsAre(31));
  EXPECT_THAT(ids(guest.DYNAMIS_SKILL_PARAM_LIST), ElementsAre(51));
  EXPECT_EQ(guest.MAX_DYNAMIS_GAUGE, 100);
  EXPECT_FALSE(Member(92, true)._player->IS_DYNAMIS_ENABLE);
}

TEST_F(CombatantTest, AMemberWithoutADynamisFightsButNeverTransforms) {
  QuestPlayerParam squire = *Member(SQUIRE)._player;
  squire.AddDynamisGauge(1000);
  EXPECT_FALSE(squire.IsDynamisAvailable());
  EXPECT_TRUE(squire.DYNAMIS_SKILL_PARAM_LIST.empty());
}

TEST_F(CombatantTest, ADynamisRaisesValuesUntilItIsCrushed) {
  QuestCharacterParam hero = Member(HERO);
  hero._player->AddDynamisGauge(119);
  EXPECT_FALSE(hero._player->IsDynamisAvailable());
  hero._player->AddDynamisGauge(50);
  EXPECT_TRUE(hero._player->IsDynamisAvailable());
  EXPECT_EQ(hero._player->DYNAMIS_GAUGE, 120);

  // The closure reads the live combatant, so the same call shows him transformed and then crushed.
  // The dynamis adds mind 5 to his 8 and brings fire 30, and its strength of 50 lifts attack from
  // 200 to 300.
  const auto values = [&] {
    return std::array<float, 4>{hero.GetAtk(), hero._player->GetMind(), hero.GetDynamisElement(11),
                                static_cast<float>(hero.GetHATE())};
  };
  hero._player->IS_DYNAMIS = true;
  EXPECT_THAT(values(), ElementsAre(300, 13, 30, 50));
  hero._player->SetDynamisCrush(random);
  EXPECT_THAT(values(), ElementsAre(200, 8, 0, 0));
  EXPECT_THAT(hero._player->DYNAMIS_CRUSH_TURN, testing::AnyOf(1, 2, 3));
}

TEST_F(CombatantTest, NobodyInThePartyFallsDuringTheTutorial) {
  QuestCharacterParam hero = Member(HERO);
  QuestCharacterParam enemy = Enemy();
  SetStatus(R"({"tutorial_scene": 2})");
  // The hit is far above his 900 HP, yet scene 2 leaves him 1. The enemy has no such floor, and
  // its TURN_DAMAGE keeps the full 500 although it had only 120 HP to lose.
  hero.Damage(5000, 0, random);
  enemy.Damage(500, 0, random);
  EXPECT_THAT((std::array{hero.HP, enemy.HP, enemy.TURN_DAMAGE}), ElementsAre(1, 0, 500));
  SetStatus(R"({"tutorial_scene": 3})");
  hero.Damage(1, 0, random);
  EXPECT_EQ(hero.HP, 0);
}

TEST_F(CombatantTest, AStunRunsItsCourseAndTheNextNeedsMore) {
  QuestCharacterParam enemy = Enemy();
  const QuestEnemyParam& gauges = *enemy._enemy;
  // The second argument fills the stun gauge. 49 of 50 is not enough, StunHeal takes 10 off, and
  // 39 + 11 meets the limit exactly, which makes Damage return true.
  EXPECT_FALSE(enemy.Damage(0, 49, random));
  EXPECT_TRUE(enemy.StunHeal());
  EXPECT_EQ(gauges.STUN, 39);
  EXPECT_TRUE(enemy.Damage(1, 11, random));
  EXPECT_FALSE(enemy.Damage(1, 999, random) || enemy.StunHeal());

  // With a down_turn of 1 the stun outlasts the first update and ends at the second. The gauge is
  // then empty and its limit has grown from 50 to 75.
  enemy.UpdateTurn();
  EXPECT_TRUE(gauges.IsStun());
  enemy.UpdateTurn();
  EXPECT_THAT((std::array{gauges.STUN_TURN, gauges.STUN, gauges.STUN_MAX, gauges.RAGE}), ElementsAre(0, 0, 75, 1));

  QuestCharacterParam stoic = Enemy(2);
  EXPECT_FALSE(stoic.Damage(0, 999, random) || stoic.Rage(999, random));
  EXPECT_THAT([] { Enemy(404); }, testing::ThrowsMessage<std::runtime_error>("Enemy ID(404) is undefined."));
}

TEST_F(CombatantTest, ARageRaisesValuesForItsTurnsAndActionPointsForGood) {
  QuestCharacterParam enemy = Enemy();
  const QuestEnemyParam& gauges = *enemy._enemy;
  enemy.Damage(0, 20, random);
  EXPECT_TRUE(enemy.Rage(150, random));
  // The start of the rage cuts the stun from 20 to 5. The rage row adds 50 percent, so evasion 15
  // becomes 22.5, kept as 22.
  EXPECT_THAT((std::array{gauges.STUN, gauges.RAGE_TURN, gauges.GetEvasion()}), ElementsAre(5, 3, 22));
  EXPECT_EQ(enemy.GetAtk(), 150);
  EXPECT_FALSE(enemy.StunHeal());

  for (int turn = 0; turn < 3; ++turn) enemy.UpdateTurn();
  EXPECT_THAT((std::array{gauges.RAGE, gauges.RAGE_MAX, gauges.EAP}), ElementsAre(0, 210, 1007));
  EXPECT_EQ(enemy.GetAtk(), 100);
}

TEST_F(CombatantTest, OnlyTheStrongestBuffAndDebuffOfAKindCount) {
  using enum ESkillType;
  using Element = EEffectElement;
  QuestCharacterParam enemy = Enemy();
  Buff(enemy, ATTACK_BUFF, Element::PHYSICAL_STATUS, 30);
  Buff(enemy, ATTACK_BUFF, Element::PHYSICAL_STATUS, 20, 2);
  Buff(enemy, ATTACK_DEBUFF, Element::PHYSICAL_STATUS, 10);
  Buff(enemy, DEFENSE_BUFF, Element::PHYSICAL_STATUS, 90);
  Buff(enemy, DEFENSE_BUFF, Element::ALL_WEAPON, 50);
  Buff(enemy, DEFENSE_DEBUFF, Element::ALL_ELEMENT, 50);
  // The buff of 30 hides the one of 20, and the debuff multiplies: 100 * 1.3 * 0.9 = 117. After a
  // turn only the 20, which lasts two turns, is left.
  EXPECT_FLOAT_EQ(enemy.GetAtk(), 117);
  // Strike takes the ALL_WEAPON buff and the ALL_ELEMENT debuff, 100 * 1.5 * 0.5 = 75, while
  // thunder takes the debuff alone. The 90 on PHYSICAL_STATUS touches neither.
  EXPECT_FLOAT_EQ(enemy.GetElement(2, QuestCharacterParam::SupportType::DEFENSE), 75);
  EXPECT_FLOAT_EQ(enemy.GetElement(12, QuestCharacterParam::SupportType::DEFENSE), 50);
  enemy.UpdateTurn();
  EXPECT_FLOAT_EQ(enemy.GetAtk(), 120);

  QuestCharacterParam hero = Member(HERO);
  Buff(hero, SUPPORT_BUFF, Element::AGILITY, 10);
  // The 15 passed in and the buff of 10 are summed; applied one after the other they would give
  // 126.5.
  EXPECT_FLOAT_EQ(hero.GetAgility(15, 99), 125);
}

TEST_F(CombatantTest, AilmentsCarryOverToTheNextBattle) {
  QuestCharacterParam hero = Member(HERO);
  for (const int id : {3, 0, 7}) hero.Ailment(Side::Player, 11, id);
  PartyStatus status;
  status.SetAilment(hero.AILMENT_LIST);
  EXPECT_TRUE(status.ailment_id == "3,7" && status.ailment_turn == "2,1");
  hero.UpdateTurn();
  hero.UpdateTurn();
  status.SetAilment(hero.AILMENT_LIST);
  EXPECT_FALSE(status.ailment_id);
  // The count is kept under the 11 that was given to Ailment and outlives the ailments themselves.
  // Id 0 has no row and was not counted.
  EXPECT_EQ(hero.GetAilmentCount(11), 2);

  // The remaining turns come from the caller, 9 instead of the row's 2, while the value of 5 comes
  // from the row.
  hero.AilmentLoad(3, 9);
  const QuestAilment* poison = hero.GetAilment(101);
  EXPECT_THAT((std::array{poison->SIDE, poison->VALUE, poison->TURN}), ElementsAre(2, 5, 9));
  EXPECT_EQ(hero.GetAilment_Group(1)->id, 3);
  EXPECT_EQ(hero.GetAilmentCount(101), 0);
}

TEST_F(CombatantTest, AResumedCombatantIsTheSameAndRepeatsNoIndex) {
  for (QuestCharacterParam saved : {Member(HERO), Enemy()}) {
    Buff(saved, ESkillType::ATTACK_BUFF, EEffectElement::PHYSICAL_STATUS, 30);
    saved.Ailment(Side::Enemy, 101, 3);
    if (saved._player) saved._player->AddDynamisGauge(0.1f);

    auto resumed = Json::parse(Json(saved).dump()).get<QuestCharacterParam>();
    EXPECT_EQ(Json(resumed), Json(saved));
    EXPECT_EQ(resumed.GetAtk(), saved.GetAtk());
    // The saved buff and ailment hold indexes 0 and 1, so a status added after the reload has to
    // go on with 2, or two statuses would share an index.
    Buff(resumed, ESkillType::DEFENSE_BUFF, EEffectElement::FIRE, 5);
    EXPECT_THAT(Column(resumed.GetStatus(99), &Header::INDEX), ElementsAre(0, 1, 2));
    EXPECT_THAT(Column(resumed.GetStatus(2), &Header::MODE), ElementsAre(Header::BUFF, Header::AILMENT));
  }
}

}  // namespace
}  // namespace VL
