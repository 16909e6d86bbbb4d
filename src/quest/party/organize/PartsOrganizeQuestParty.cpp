/*
 * Lays out a party in two rows of icons and turns taps on them into selections and swaps. SetParty
 * fills the rows from a draft and clears the selection. Each icon reports its taps to OnTapSlot,
 * which remembers the first slot, raises its icon and asks the select callback whether to keep it.
 * A second tap clears that slot, reports a swap if another slot was hit, and then calls the select
 * callback with no slot.
 */
#include "quest/party/organize/PartsOrganizeQuestParty.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "engine/Ui.h"
#include "player/PartySlot.h"
#include "player/UserDataManager.h"
#include "quest/PlayerInfo.h"
#include "quest/party/organize/OrganizeQuestCharacterParam.h"
#include "quest/party/organize/PartsOrganizeCharacterIcon.h"

namespace VL {
namespace {

const RegisterComponent<PartsOrganizeQuestParty> REGISTRATION("PartsOrganizeQuestParty");

void SetGray(PartsOrganizeCharacterIcon& icon, bool isEnable) {
  icon.SetIconColor(isEnable ? Color{0, 0, 0, 0.5f} : Color::CLEAR);
  icon.SetTriggerEnable(!isEnable);
}

// Empty for a blank's number or a character the user does not have, which also wipes the text an
// icon showed before.
std::string ValueText(PartsOrganizeQuestParty::SortType sortType, int characterID) {
  const CharacterPtr character = UserDataManager::Inst().GetCharacter(characterID);
  if (!character) return "";
  const auto [label, value] = OrganizeQuestCharacterParam::GetSortText(sortType, *character);
  return label + value;
}

}  // namespace

void PartsOrganizeQuestParty::Bind(Binder& children) {
  children(_mainPartyCharacter, "main")(_subPartyCharacter, "sub");
  children(_emptyMainSlot, "emptyMainSlot")(_emptySubSlot, "emptySubSlot")(_selectMark, "selectMark");
}

void PartsOrganizeQuestParty::SetSelectChangeEvent(SelectCallback selectCallback,
                                                   Action<PartyData, PartyData> selectChangeCallback) {
  _selectCallback = std::move(selectCallback);
  _selectChangeCallback = std::move(selectChangeCallback);
}

void PartsOrganizeQuestParty::SetParty(SortType sortType, const PartyDraft& party) {
  // A signed size keeps the difference from wrapping round if there are more members than main
  // slots.
  const auto freeMainSlots = PlayerInfo::MAX_MAIN_CHARA - std::ssize(party.main);
  CreateParty(sortType, PartySlot::MAIN, party.main, true);
  // The sub row offers its blank only once the main row is full, so a party fills from the main
  // row on.
  CreateParty(sortType, PartySlot::SUB, party.sub, freeMainSlots <= 0);
  // The placeholder stands in the slot that the one after next would take.
  _emptyMainSlot->SetActive(freeMainSlots > 1);
  // With one main slot free, the blank takes it and the placeholder moves to the sub row. With
  // none free and no sub member, blank and placeholder both stand in the sub row; from the first
  // sub member on, there is no placeholder.
  _emptySubSlot->SetActive(freeMainSlots == 1 || (freeMainSlots <= 0 && party.sub.empty()));
  ResetSelect();
}

void PartsOrganizeQuestParty::CreateParty(SortType sortType, int category, const std::vector<int>& members,
                                          bool offersBlank) {
  // One callback serves the whole row: the category is fixed here, and the icon adds its own slot
  // number.
  const Callback<bool(int)> tap(this, [this, category](int slotNo) { return OnTapSlot({category, slotNo}); });
  // The row's icons set the limit. Two members and a blank show three holders, the third with
  // character 0; a full row has no icon left for a blank.
  for (size_t i = 0; i < Row(category).size(); ++i) {
    PartsOrganizeCharacterIcon& icon = *Row(category)[i];
    const int characterID = i < members.size() ? members[i] : 0;
    // Each icon has a holder in the row's layout, inside which it is free to move.
    icon.GetNode().Parent()->SetActive(i < members.size() + (offersBlank ? 1 : 0));
    icon.SetCharaIcon(static_cast<int>(i) + 1, characterID, tap);
    icon.SetValueText(ValueText(sortType, characterID));
  }
}

bool PartsOrganizeQuestParty::OnTapSlot(PartyData slot) {
  if (const std::optional<PartyData> selected = _selectCharaData) {
    // Cleared before the swap is reported, so a handler that sets the party up again finds no old
    // selection. The local copy keeps the first slot for the call.
    ResetSelect();
    if (*selected != slot && !_selectChangeCallback) {
      Log("noSetting changeCallback");
    } else if (*selected != slot) {
      _selectChangeCallback(*selected, slot);
      Log(fmt::format("changeindex : {} , {}", selected->slot_no, slot.slot_no));
    }
  } else {
    PartsOrganizeCharacterIcon& icon = *Row(slot.category)[slot.slot_no - 1];
    icon.SetSelectMove(true);
    // The strip has a single mark, which is hung on the raised icon and so moves with it.
    _selectMark->SetParent(icon.GetNode());
    _selectMark->SetActive(true);
    _selectCharaData = slot;
    Log(fmt::format("selectCharaIndex : {}", slot.slot_no));
  }
  // Without a handler a first tap keeps its slot and a second lets it go.
  if (_selectCallback ? _selectCallback(_selectCharaData) : _selectCharaData.has_value()) return true;
  ResetSelect();
  return false;
}

void PartsOrganizeQuestParty::ResetSelect() {
  for (const auto& icon : AllIcons()) icon->SetSelectDisable();
  _selectMark->SetActive(false);
  _selectCharaData.reset();
}

// Neither SetParty nor ResetSelect lifts the grey; it lasts until a call with false. Use this
// method for that, since the one for blanks misses an icon that has been filled in the meantime.
void PartsOrganizeQuestParty::SetGrayColorAllIcon(bool isEnable) {
  for (const auto& icon : AllIcons()) SetGray(*icon, isEnable);
}

void PartsOrganizeQuestParty::SetGrayColorBlankIcon(bool isEnable) {
  for (const auto& icon : AllIcons()) {
    if (icon->IsBlank()) SetGray(*icon, isEnable);
  }
}

PartsOrganizeQuestParty::Icons PartsOrganizeQuestParty::AllIcons() const {
  Icons icons = _mainPartyCharacter;
  icons.insert(icons.end(), _subPartyCharacter.begin(), _subPartyCharacter.end());
  return icons;
}

const PartsOrganizeQuestParty::Icons& PartsOrganizeQuestParty::Row(int category) const {
  return category == PartySlot::MAIN ? _mainPartyCharacter : _subPartyCharacter;
}

}  // namespace VL
