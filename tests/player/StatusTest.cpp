/*
 * Pins the arithmetic behind the status values: worn and tried equipment, a loadout, the dynamis,
 * skill values and party strength. The tests set or merge a few rows on top of SmallGame, so that
 * each expected total can be worked out from the rows by hand.
 */
#include "tests/player/SmallGame.h"

namespace VL {
namespace {

using namespace API;
using StatusTest = SmallGame;

TEST_F(StatusTest, AWornPieceTakesItsSlotsBonusAndATriedOneTheMasters) {
  SetRows(master, DBNames::m_equipment_bonus, R"([
    {"equipment_bonus_id": 1, "equipment_bonus_category": 99, "attack": 5},
    {"equipment_bonus_id": 1, "equipment_bonus_category": 99, "attack": 1000, "lv_cap": 2}])");
  SetRows(master, DBNames::m_equipment_accessory, R"([{"id": 1, "hp": 40}])");
  Merge<user_equipment_weapon>(R"([{"id": 8, "weapon_id": 2, "attack": 12, "slot_num": 2, "is_locked": 1}])");
  Merge<user_equipment_accessory>(R"([{"id": 8, "accessory_id": 1}])");
  // The weapon and the accessory share the id 8, so a piece is found by category and id together.
  Merge<user_character_equipment>(R"([{"character_id": 1, "category": 1, "user_equipment_id": 8, "attack": 30},
                                      {"character_id": 1, "category": 3, "user_equipment_id": 8, "hp": 2}])");
  // The worn weapon has 100 from its master row, 12 of its own and 30 from the slot, which makes
  // 142. The accessory gives 40 + 2 HP.
  EXPECT_EQ(player.GetEquipment(HERO), (EquipmentStatusParam{.HP = 42, .Attack = 142}));
  // A piece that is only tried on takes the master bonus of 5 in place of the slot's 30: 100 + 12
  // + 5 = 117. The bonus row with lv_cap 2 does not count yet.
  EXPECT_EQ(player.GetEquipmentStatus(EEquipmentType::WEAPON, 8, SQUIRE).Attack, 117);
  EXPECT_EQ(player.GetEquipmentStatus(EEquipmentType::ACCESSORY, 8, SQUIRE).HP, 40);
  EXPECT_EQ(StatusCalclator::GetStatus(HERO, true).hp, 942);
  EXPECT_EQ(StatusCalclator::GetStatus(HERO, false).hp, 900);

  EXPECT_TRUE(player.GetIsLock(EItemCategory::EQUIPMENT_WEAPON, 8));
  EXPECT_FALSE(player.GetIsLock(EItemCategory::EQUIPMENT_ACCESSORY, 8));
  Merge<user_equipment_weapon_sign>(R"([{"user_weapon_id": 8, "slot_no": 2, "sign_id": 33}, {"user_weapon_id": 9}])");
  const auto owned = player.GetSignData(EItemCategory::EQUIPMENT_WEAPON, 8, 2);
  EXPECT_EQ(owned.ReleaseSignNum, 2);
  EXPECT_THAT(owned.nowSignDataDic, ElementsAre(testing::Pair(2, 33)));
  // The player does not own weapon 9, so the limit of 3 comes from the master row named by the
  // last argument, and the sign row merged for 9 is ignored.
  const auto unowned = player.GetSignData(EItemCategory::EQUIPMENT_WEAPON, 9, 2);
  EXPECT_TRUE(unowned.MaxSignNum == 3 && unowned.ReleaseSignNum == 0 && unowned.nowSignDataDic.empty());
}

TEST_F(StatusTest, ALoadoutGainsTheDefaultWeaponAndLosesNegativeTotals) {
  // The default weapon brings attack 100 and fire 4, so the displayed attack is 100 - 40 = 60.
  // Water keeps its -9.
  EquipmentStatusParam loadout{.Attack = -40, .Defense = -20, .Water = -9};
  const auto status = StatusCalclator::GetStatus(HERO, loadout);
  EXPECT_EQ(status.disp.attack, 60);
  EXPECT_EQ(status.entity.attack, 160);
  EXPECT_EQ(status.entity.defense, 37);
  EXPECT_TRUE(status.fire == 4 && status.water == -9);

  const auto withElementRow = StatusCalclator::GetStatus(SQUIRE, false);
  EXPECT_TRUE(withElementRow.fire == 0 && withElementRow.water == 25);
  EXPECT_ANY_THROW(StatusCalclator::GetStatus(404, true));
}

TEST_F(StatusTest, ADynamisGrowsWithItsOwnersLevel) {
  // Level 0 means the owner's own level. At level 10 the first growth row applies, 50 + 25 = 75,
  // and passing 11 reaches the second without changing the owner.
  EXPECT_EQ(StatusCalclator::GetDynamisStatus(HERO, 0).strength, 50);
  player.GetCharacter(HERO)->lv = 10;
  const auto status = StatusCalclator::GetDynamisStatus(HERO, 0);
  EXPECT_THAT((std::array{status.strength, status.strike, status.dynamis_quest_skill_lv}), ElementsAre(75, 7, 1));
  EXPECT_EQ(StatusCalclator::GetDynamisStatus(HERO, 11).dynamis_quest_skill_lv, 2);
  EXPECT_THAT([] { StatusCalclator::GetDynamisStatus(SQUIRE, 1); },
              testing::ThrowsMessage<std::runtime_error>("undefined dynamis."));
}

// These functions work on their arguments alone, so no fixture is needed. The attack value
// alternates raising and lowering percentages: 100 * 1.1 * 0.8 * 1.3 * 0.6 * 2 = 137.28.
TEST(SkillValueTest, EachPercentageActsOnItsOwnSide) {
  EXPECT_EQ(StatusCalclator::GetBaseDamage(100, 100), 25);
  EXPECT_FLOAT_EQ(StatusCalclator::GetAttackSkillValue(100, 10, 20, 30, 40, 2), 137.28f);
  EXPECT_FLOAT_EQ(StatusCalclator::GetAilmentValue(10, 20, 30, 40), 0.030096f);
  EXPECT_FLOAT_EQ(StatusCalclator::GetHealSkillValue(200, 100), 372);
  EXPECT_FLOAT_EQ(StatusCalclator::GetHealRateSkillValue(100, 20), 0.98f);
  EXPECT_FLOAT_EQ(StatusCalclator::GetSupportSkillValue(20, 100), 0.27f);
}

TEST_F(StatusTest, PartyStrengthCountsPassiveSkillsAndTheSquaresBonus) {
  SetRows(master, DBNames::m_skill_gvg_passive, R"([{"id": 1, "target_type": 3, "target_value": 1},
    {"id": 2, "target_type": 1, "target_value": 2}])");
  SetRows(master, DBNames::m_skill_gvg_passive_lv, R"([{"skill_gvg_passive_id": 1, "level": 2, "skill_rate_1": 25},
    {"skill_gvg_passive_id": 2, "level": 1, "skill_rate_1": 900}])");
  Merge<user_character_skill_gvg_passive>(
      R"([{"character_id": 1, "skill_id": 1, "lv": 2}, {"character_id": 1, "skill_id": 2, "lv": 1}])");
  StructExpeditionSquarePattern square;
  square.effect_id = 23;
  square.effect_value = 150;

  // Passive skills stay out until a character is named as the second argument. Naming the hero
  // adds 50, which is 25 percent of 200, and the 900 of skill 2 does not show. The square's 150 is
  // a percentage that turns 200 of the 400 into 300.
  EXPECT_EQ(player.GetDispPartyTotalPower({HERO, SQUIRE}), 400);
  EXPECT_EQ(player.GetDispPartyTotalPower({HERO, SQUIRE}, HERO), 450);
  EXPECT_EQ(player.GetDispPartyTotalPower({HERO, SQUIRE}, 0, &square), 500);
}

}  // namespace
}  // namespace VL
