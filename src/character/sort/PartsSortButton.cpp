/*
 * Joins a list's sort record to a pair of buttons. For characters, one opens a filter popup made
 * anew at each InitCharacter, and the other flips the order and sorts again. Other lists supply
 * their own actions through the setters, which the character path uses too.
 */
#include "character/sort/PartsSortButton.h"

#include "character/sort/PopupSortCharacterList.h"
#include "engine/Ui.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {
const RegisterComponent<PartsSortButton> REGISTRATION("PartsSortButton");
}  // namespace

Ref<PartsSortButton> PartsSortButton::Create(Node& parent) {
  return Instantiate<PartsSortButton>("PartsSortButton", parent);
}

void PartsSortButton::Bind(Binder& children) { children(_sortButton, "sortButton")(_orderByButton, "orderButton"); }

void PartsSortButton::InitCharacter(std::shared_ptr<PopupSortCharacterListParam> param, bool isGvGTypeFilter) {
  const Ref<PopupSortCharacterList> popup = PopupSortCharacterList::Create();
  popup->Init(param, isGvGTypeFilter);
  SetSortButton({popup, [popup] { popup->CallOpenPopup(); }});

  // Here "▲" stands for the greatest first. The order is stored only with the popup's next OK.
  const auto reverse = [param, isGvGTypeFilter] {
    // Any order but 0 counts as reversed, so 1 goes to 0 and then back to 1.
    param->_sortOrder = param->_sortOrder == 0 ? 1 : 0;
    param->Sort(isGvGTypeFilter);
    return param->_sortOrder != 0;
  };
  SetOrderButton(param->_sortOrder != 0, {this, reverse});
}

void PartsSortButton::Init(std::string_view defaultText) {
  if (!defaultText.empty()) _sortButton->SetLabel(defaultText);
}

void PartsSortButton::SetSortButton(Action<> action) { _sortButton->SetOnClick(std::move(action)); }

void PartsSortButton::SetOrderButton(bool initAscendingOrder, Callback<bool()> order) {
  ShowOrder(initAscendingOrder);
  // The order runs first, because its result decides which arrow is shown.
  _orderByButton->SetOnClick(this, [this, order] { ShowOrder(order()); });
}

void PartsSortButton::ShowOrder(bool pointsUp) { _orderByButton->SetLabel(pointsUp ? "▲" : "▼"); }

}  // namespace VL
