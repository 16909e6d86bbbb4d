#pragma once

#include <string>

#include "character/sort/PopupSortCharacterListParam.h"

namespace VL::OrganizeQuestCharacterParam {

struct SortText {
  std::string label;
  std::string value;
};

/// What a character's card in an organiser shows while the list is sorted that way.
SortText GetSortText(PopupSortCharacterListParam::SortType sortType, const API::user_character& character);

}  // namespace VL::OrganizeQuestCharacterParam
