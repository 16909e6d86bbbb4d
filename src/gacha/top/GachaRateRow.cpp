/*
 * Fills one row of the rate list from a server record, taking the name and chance from the reply
 * and only the icon's kind from the local character table.
 */
#include "gacha/top/GachaRateRow.h"

#include <fmt/format.h>

#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"

namespace VL {
namespace {

const RegisterComponent<GachaRateRow> REGISTRATION("GachaRateRow");

constexpr int PICK_UP = 1;

}  // namespace

std::string GachaRateRow::FormatRate(float rate) { return fmt::format("{:.3f}%", rate); }

void GachaRateRow::Bind(Binder& children) { children(_type, "type")(_name, "name")(_rate, "rate"); }

void GachaRateRow::Init(const API::EventGachaRate::CharacterRate& rate) {
  Reattach();
  const StructCharacter* character = DBManager::Inst().GetCharacter_ID(rate.character_id);
  // A character absent from the local table gets the regular icon instead of failing.
  const bool isDynamis = character && character->dynamis_deck_limit_id != 0;
  _type->LoadSprite(isDynamis ? "Textures/common/dynamis_icon" : "Textures/common/regular_icon");
  _name->SetText(rate.character_name);
  _rate->SetText(FormatRate(rate.rate));
  // The gold is the same value as ColorCode in the header, so change both together.
  _rate->SetColor(rate.pick_up == PICK_UP ? Color::Hex(0xfbc72a) : Color::WHITE);
}

}  // namespace VL
