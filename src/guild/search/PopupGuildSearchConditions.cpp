/*
 * Runs the input side of a search that goes either by name or by conditions. SetSelectButton
 * switches between the two modes and redraws every group from the stored choices; name entry and
 * each tap on a condition end up there. The choices live in _selectEntryTime and in the fields
 * that SingleRows points to, so they outlast a redraw that shows none chosen. OK resets the page
 * and then calls the search given by the derived class.
 */
#include "guild/search/PopupGuildSearchConditions.h"

#include <algorithm>

#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "guild/search/GuildConditionGroups.h"
#include "ui/EffectButton.h"
#include "ui/input/PartsInput.h"

namespace VL {
namespace {

/// The field is grey while there is no name to search by.
constexpr Color NO_NAME = Color::Bytes(200, 200, 200);

std::vector<int> Chosen(bool isActive, int value) { return isActive ? std::vector<int>{value} : std::vector<int>{}; }

}  // namespace

void PopupGuildSearchConditions::BindConditions(Binder& children, const std::string& nameID) {
  children(_searchTextArea, "searchTextArea")(_inputButton, "inputButton")(_name, nameID);
  _entryTime.Bind(children.Get("entryTimeGroup"), *this);
  children(_okButton, "okButton")(_cancelButton, "cancelButton");
}

void PopupGuildSearchConditions::InitConditions(const std::string& title, Action<> search) {
  PopupBaseSpread::Init(title, WINDOW_TYPE::LARGE);
  // The input is created once and reused when the window is initialised again.
  if (!_partsInput) {
    _partsInput = PartsInput::Create(*_name->GetNode().Parent());
    _partsInput->Init(PartsInput::ContentType::Autocorrected, MAX_NAME_LENGTH, false,
                      {this, &PopupGuildSearchConditions::NameEntered});
  }
  _inputButton->SetOnClick(this, [this] { _partsInput->Open(_name->GetText()); });
  _name->SetText("");
  SetSearchAreaColor(false);
  _page = 1;
  const std::vector<int> ids = GuildConditionGroups::EntryIDs();
  // One place for each time row, in table order, holding the row's id when chosen and 0 when not.
  _selectEntryTime.assign(ids.size(), 0);
  if (!ids.empty()) _selectEntryTime[0] = ids.front();
  // This reads the times just set and the single choices, so both must be in place before it.
  SetSelectButton(true);
  _isUnconditioned = true;
  _okButton->SetOnClick(this, [this, search] {
    // The flag and the page are set before the call, so that search sees a conditioned search
    // starting at page 1.
    _isUnconditioned = false;
    _page = 1;
    search();
  });
  _cancelButton->SetOnClick(this, [this] { CallClosePopup(); });
}

std::string PopupGuildSearchConditions::SearchedName() const { return _name->GetText(); }

void PopupGuildSearchConditions::SetSearchAreaColor(bool hasName) {
  _searchTextArea->SetColor(hasName ? Color::WHITE : NO_NAME);
}

void PopupGuildSearchConditions::NameEntered(const std::string& text) {
  _name->SetText(text);
  std::string name = text;
  // Line breaks do not count as a name: text made up only of them leaves the search on conditions.
  std::erase(name, '\n');
  SetSearchAreaColor(!name.empty());
  SetSelectButton(name.empty());
}

void PopupGuildSearchConditions::BackToConditions() {
  SetSearchAreaColor(false);
  SetSelectButton(true);
}

void PopupGuildSearchConditions::SetSelectButton(bool isActive) {
  _isNameSearch = !isActive;
  std::vector<int> chosenTimes;
  // Unchosen places are dropped for display: 4, 0, 6 selects the buttons of ids 4 and 6. In a name
  // search the list stays empty, but the stored choices are kept.
  if (isActive) std::ranges::copy_if(_selectEntryTime, std::back_inserter(chosenTimes), [](int id) { return id != 0; });
  GuildConditionGroups::InitEntryTimes(_entryTime, chosenTimes, {this, [this](bool isSelect, int index, int id) {
                                                                   _selectEntryTime.at(index) = isSelect ? id : 0;
                                                                   BackToConditions();
                                                                 }});
  for (const SingleRow& row : SingleRows()) {
    // The pointer is copied because the row belongs to a temporary list, while the tap handler
    // lives on.
    int* field = row.field;
    GuildConditionGroups::InitSingle(*row.group, row.type, Chosen(isActive, *field),
                                     {this, [this, field](bool, int, int id) {
                                        *field = id;
                                        // The redraw follows the store, as it reads the field to
                                        // decide which button is chosen.
                                        BackToConditions();
                                      }});
  }
}

}  // namespace VL
