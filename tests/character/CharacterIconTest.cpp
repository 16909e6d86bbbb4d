/*
 * Checks that a character card, once refilled for another character, shows no marks and answers no
 * filters from the one before.
 */
#include "character/PartsCharacterIcon.h"
#include "engine/Ui.h"
#include "tests/support/PartsFixture.h"

namespace VL {
namespace {

using CharacterIconTest = PartsFixture;

TEST_F(CharacterIconTest, AReusedCardKeepsNothingOfItsLastCharacter) {
  using Icon = PartsCharacterIcon;
  const CharacterPtr away = player.GetCharacter(101), atHome = player.GetCharacter(1201);
  away->is_in_expedition = 1;
  const Ref<Icon> card = Icon::Create(scene);

  // The first character sets as many marks as it can, so that UpdateView has something to clear.
  card->Init(away, Icon::Mode::Favorite, {}, Icon::SortType::LV);
  card->SetGachaInfo(true, 3);
  card->UpdateView(atHome, Icon::Mode::Favorite, Icon::SortType::RARE);

  for (const char* mark : {"away", "favorite", "new", "points", "caption", "value"}) {
    EXPECT_FALSE(card->GetNode().Find(mark)->IsActive()) << mark;
  }
  // The filters must follow too: species and rarity match the new character, and the old one's job
  // no longer does.
  EXPECT_TRUE(card->IsConditionMatches_Species(6));
  EXPECT_TRUE(card->IsConditionMatches_Rarity(3));
  EXPECT_FALSE(card->IsConditionMatches_Job(away->GetStruct()->character_job_id));
}

}  // namespace
}  // namespace VL
