/*
 * Checks the shipped starting accounts, then compares what the sandbox server computes with what
 * the client computes. The second fixture changes the veteran's account through the server's own
 * functions on `call`, and Reload hands the resulting tables to the client. Until Reload runs, the
 * client still shows the state before the change.
 */
#include "base/Files.h"
#include "master/ExStructs.h"
#include "player/combat/QuestCharacterParam.h"
#include "sandbox/server/Records.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/StoreTables.h"
#include "tests/support/PlayerFixture.h"

namespace VL {
namespace {

using StartingAccountTest = PlayerFixture;

TEST_F(StartingAccountTest, EveryCharacterCanFightAndWearsOnlyWhatItMay) {
  for (const char* account : {"new", "veteran"}) {
    LoadAccount(account);
    EXPECT_EQ(player.GetQuestPartys().size(), 6u);
    EXPECT_FALSE(player.GetQuestPartyMember(1, PartySlot::MAIN).empty());
    for (const auto& character : player._user_character) {
      UserDataManager::PartyStatus member;
      member.character_id = character->character_id;
      const QuestCharacterParam fighter(1, member.GetQuestPlayerParam());
      EXPECT_FALSE(fighter._player->SKILL_PARAM_LIST.empty()) << member.character_id;
    }
    for (const auto& slot : player._user_character_equipment) {
      const StructCharacter& wearer = *master.GetCharacter_ID(slot->character_id);
      const auto& limit = *master.GetCharacterEquipmentLimit_ID(wearer.character_equipment_limit_id);
      // The category counts from 1, so the array gives the highest slot for weapon, armor and
      // accessory in that order. A category outside 1 to 3 makes at() throw.
      EXPECT_LE(slot->slot_no, (std::array{1, limit.armor_num, limit.accessory_num}.at(slot->category - 1)));
      if (slot->category != EEquipmentType::WEAPON) continue;
      const int weaponId = player.Find<API::user_equipment_weapon>({slot->user_equipment_id})->weapon_id;
      EXPECT_EQ(master.GetEquipmentWeapon_ID(weaponId)->category,
                ExStructCharacter::GetDefaultWeapon(wearer)->category);
    }
  }
}

/// Changes the veteran as a route would, and lets the client load the outcome.
class SandboxRecordsTest : public VeteranFixture {
 protected:
  static constexpr int NOVICE = 1201;

  void Reload() {
    Json reply;
    Sandbox::StoreTables::AddAll(reply, call.account);
    // Initialize ignores a reply once the player has been loaded, so the flag must be cleared or
    // the client would keep its old records.
    player.IsInitialize = false;
    player.Initialize(reply);
  }

  Sandbox::Server server{
      {.content = Files::InstallFolder() / "content", .state = folder.Path() / "server", .account = "veteran"}, clock};
  Sandbox::Request request;
  std::map<int, Sandbox::Account> others;
  RandomSource random;
  // Refers to the members above it and asks the server for its tables, so it has to stay declared
  // after them.
  Sandbox::Call call{request, server.Tables(), others, random, server.Now(), server.Player()};
};

TEST_F(SandboxRecordsTest, AWornPieceGivesWhatItsPreviewPromisedAtEveryLevel) {
  const int bow = Sandbox::AddEquipment(call, EItemCategory::EQUIPMENT_WEAPON, 6005).at("id");
  // A second bow of the same kind stays unworn, so its preview can be compared with the totals of
  // the one that is worn.
  const int twin = Sandbox::AddEquipment(call, EItemCategory::EQUIPMENT_WEAPON, 6005).at("id");
  Sandbox::Equip(call, 501, EEquipmentType::WEAPON, 1, bow);
  Sandbox::Equip(call, NOVICE, EEquipmentType::WEAPON, 1, bow);
  // The first pass compares at the starting level, the second at the highest, since the surplus
  // experience must stop at GetMaxLv.
  for (const int exp : {0, INT_MAX}) {
    Sandbox::AddExperience(call, NOVICE, exp);
    Reload();
    EXPECT_EQ(player.GetEquipment(NOVICE), player.GetEquipmentStatus(EEquipmentType::WEAPON, twin, NOVICE));
  }
  EXPECT_EQ(player.GetCharacter(NOVICE)->lv, player.GetCharacter(NOVICE)->GetMaxLv());
  EXPECT_EQ(player.GetEquipment(501).Attack, 0) << "the bow replaced his own, and was then taken from him";
}

TEST_F(SandboxRecordsTest, RunesCountInThePieceAndInTheWearersHp) {
  const int armor = Sandbox::AddEquipment(call, EItemCategory::EQUIPMENT_ARMOR, 11005).at("id");
  Sandbox::Equip(call, NOVICE, EEquipmentType::ARMOR, 1, armor);
  const int bare = Sandbox::MaxHp(call, NOVICE);
  // Both runes go into slot 1, and the HP that results holds the gain of 311 alone. Slot 3 is
  // refused below.
  for (const int rune : {301, 311}) Sandbox::SetSign(call, EEquipmentType::ARMOR, armor, 1, rune);
  EXPECT_EQ(Sandbox::MaxHp(call, NOVICE), bare + master.GetItemSign_ID(311)->value_1);
  EXPECT_THROW(Sandbox::SetSign(call, EEquipmentType::ARMOR, armor, 3, 301), Sandbox::Refusal);

  Reload();
  for (const auto& character : player._user_character) {
    // The flag includes worn equipment, which the server's MaxHp counts too.
    EXPECT_EQ(Sandbox::MaxHp(call, character->character_id), StatusCalclator::GetStatus(*character, true).hp);
  }
}

}  // namespace
}  // namespace VL
