/*
 * Picks the label and value that a character's card shows for a sort type; a type without a case
 * of its own shows the level.
 */
#include "quest/party/organize/OrganizeQuestCharacterParam.h"

#include "player/StatusCalclator.h"

namespace VL::OrganizeQuestCharacterParam {

SortText GetSortText(PopupSortCharacterListParam::SortType sortType, const API::user_character& character) {
  using enum PopupSortCharacterListParam::SortType;
  // Wrapped in a lambda so that the status is calculated only in the cases that use it; the level
  // is already in the character's record.
  const auto status = [&] { return StatusCalclator::GetStatus(character.character_id, true); };
  switch (sortType) {
    case HP: return {"HP", std::to_string(status().hp)};
    case ATK: return {"ATK", std::to_string(status().disp.attack)};
    case DEF: return {"DEF", std::to_string(status().disp.defense)};
    case AGI: return {"AGI", std::to_string(status().agility)};
    default: return {"LV", std::to_string(character.lv)};
  }
}

}  // namespace VL::OrganizeQuestCharacterParam
