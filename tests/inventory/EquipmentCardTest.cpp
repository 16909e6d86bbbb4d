/*
 * Checks that an equipment card filled a second time doesn't keep the element badges of its first
 * weapon.
 */
#include <algorithm>

#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "inventory/OwnedPiece.h"
#include "inventory/loadout/PartsCharacterEquipmentSelectIcon.h"
#include "tests/support/PartsFixture.h"

namespace VL {
namespace {

using EquipmentCardTest = PartsFixture;

OwnedPiece FirstWeapon(bool withElement) {
  for (const OwnedPiece& piece : OwnedPiece::All(EEquipmentType::WEAPON)) {
    // The test for empty is compared with the flag, so true finds a weapon that has elements and
    // false one without.
    if (piece.Row()->elements.empty() != withElement) return piece;
  }
  throw std::logic_error("the veteran has no such weapon");
}

TEST_F(EquipmentCardTest, AReusedCardShowsNoElementOfItsLastPiece) {
  const Ref<PartsCharacterEquipmentSelectIcon> card =
      Instantiate<PartsCharacterEquipmentSelectIcon>("PartsCharacterEquipmentSelectIcon", scene);
  card->Init(FirstWeapon(true), {});
  const auto badges = [&] {
    int shown = 0;
    // Each active badge in the five value rows adds one.
    for (int row = 1; row <= 5; ++row) shown += card->GetNode().Find(fmt::format("value{}/badge", row))->IsActive();
    return shown;
  };
  // Without a badge here, the zero after the second Init would prove nothing.
  ASSERT_GT(badges(), 0);

  card->Init(FirstWeapon(false), {});
  EXPECT_EQ(badges(), 0);
  EXPECT_EQ(card->GetNode().Find("value5/value")->GetComponent<Text>()->GetText(), "---");
}

}  // namespace
}  // namespace VL
