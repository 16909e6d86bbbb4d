/*
 * Builds a tickable row for each party of one arena unit and gathers the ids that the player
 * ticks. Init clones a template row per party and gives it a click handler that flips the row's
 * own flag and then calls OnTicked, which keeps the shared id list and the OK button in step. The
 * handlers hold the address of their row inside the row list, so that list must not reallocate
 * once they are set.
 */
#include "arena/organize/PopupOrganizeGuildDisbandParty.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "arena/organize/ArenaUnits.h"
#include "assets/AssetManager.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "player/UserDataManager.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PopupOrganizeGuildDisbandParty> REGISTRATION("PopupOrganizeGuildDisbandParty");

/// A part of a row, by its path under the row.
Node& At(Node& row, std::string_view path) {
  Node* node = &row;
  size_t start = 0;
  while (start <= path.size()) {
    // For "CharaMask/CharacterImage", 24 characters long, the first end is 9 and start moves to
    // 10; then find gives npos, min turns it into 24, start becomes 25 and the loop ends.
    const size_t end = std::min(path.find('/', start), path.size());
    const std::string_view name = path.substr(start, end - start);
    Node* next = nullptr;
    // There is no break, so the last child wins when two share a name.
    for (Node& child : node->Children()) {
      if (child.Name() == name) next = &child;
    }
    if (!next) throw std::runtime_error(fmt::format("no {} in a party row", path));
    node = next;
    start = end + 1;
  }
  return *node;
}

std::string CheckBox(bool ticked) {
  return fmt::format(fmt::runtime(PopupOrganizeGuildDisbandParty::CheckBoxPath), ticked ? 3 : 1);
}

}  // namespace

void PopupOrganizeGuildDisbandParty::PartyInfo::Bind(Node& row) {
  obj = row.GetComponent<EffectButton>();
  characterImage = At(row, "CharaMask/CharacterImage").GetComponent<Image>();
  partyName = At(row, "PartyName").GetComponent<Text>();
  totalPower = At(row, "TotalPower").GetComponent<Text>();
  checkMark = At(row, "CheckMark").GetComponent<Image>();
  selectPartyBase = At(row, "SelectPartyBase");
}

void PopupOrganizeGuildDisbandParty::PartyInfo::SetSelectAction(int partyIndex, Action<bool, int> selectAction) {
  isSelect = false;
  checkMark->LoadSprite(CheckBox(false));
  // The row is held by value in a list that does not change while the popup is open, so the image is what is kept.
  obj->SetOnClick(obj, [this, partyIndex, selectAction] {
    isSelect = !isSelect;
    checkMark->LoadSprite(CheckBox(isSelect));
    selectAction(isSelect, partyIndex);
  });
}

void PopupOrganizeGuildDisbandParty::Bind(Binder& children) {
  children(_unitTitleText, "unitTitleText")(_partyBase, "partyBase")(_partyRow, "partyRow");
  children(_okButton, "okButton")(_canselButton, "cancelButton");
}

void PopupOrganizeGuildDisbandParty::Init(int unitID, Action<int, const std::vector<int>&> disbandAction) {
  PopupBaseSpread::Init("DISBAND", WINDOW_TYPE::MEDIUM);
  _selectUnitID = unitID;
  _selectPartyIDs.clear();
  const auto unit = ArenaUnits::FindUnit(unitID);
  auto parties = UserDataManager::Inst().GetGVGParty(unitID);
  std::ranges::stable_sort(parties, {}, [](const auto& party) { return party->party_id; });
  _unitTitleText->SetText(ArenaUnits::UnitName(unitID));

  // Rows of an earlier Init go before the row list is cleared, so no button is left whose handler
  // points into it. A copy is walked because destroying a child changes the parent's own list.
  for (const Ref<Node>& old : _partyBase->CopyOfChildren()) {
    if (old != _partyRow) old->DestroyNow();
  }
  _partyRow->SetActive(true);
  _rows.clear();
  // Reserving the full size up front keeps emplace_back from moving rows whose handlers already
  // hold their address.
  _rows.reserve(parties.size());
  for (const auto& party : parties) {
    PartyInfo& row = _rows.emplace_back();
    row.Bind(_partyRow->Clone(*_partyBase));
    // Without a unit record, or with is_select other than 1, no party counts as the arena one and
    // each row can be ticked.
    const bool isArenaParty = unit && unit->is_select == 1 && unit->selected_party_id == party->party_id;
    const StructCharacter* leader = DBManager::Inst().GetCharacter_ID(party->dynamis_character_id);
    row.characterImage->SetActive(leader != nullptr);
    if (leader) row.characterImage->SetSprite(AssetManager::LoadCharacterIconFace(leader->illust_id, 1));
    row.partyName->SetText(fmt::format("PARTY{}", party->party_id));
    row.totalPower->SetText(std::to_string(ArenaUnits::TotalPower(*party)));
    row.obj->SetInteractable(!isArenaParty);
    row.checkMark->GetNode().SetActive(!isArenaParty);
    row.selectPartyBase->SetActive(isArenaParty);
    row.SetSelectAction(party->party_id, {this, &PopupOrganizeGuildDisbandParty::OnTicked});
  }
  _partyRow->SetActive(false);
  _canselButton->SetOnClick(this, [this] { CloseAndDestroy(); });
  _okButton->SetInteractable(false);
  _okButton->SetOnClick(this, [this, disbandAction] { disbandAction(_selectUnitID, _selectPartyIDs); });
}

void PopupOrganizeGuildDisbandParty::OnTicked(bool isSelect, int partyId) {
  // Ticking 3, then 1, then unticking 3 leaves just 1; the lookup keeps an id from being listed
  // twice.
  const bool isListed = std::ranges::find(_selectPartyIDs, partyId) != _selectPartyIDs.end();
  if (isSelect && !isListed) _selectPartyIDs.push_back(partyId);
  if (!isSelect && isListed) std::erase(_selectPartyIDs, partyId);
  _okButton->SetInteractable(!_selectPartyIDs.empty());
}

}  // namespace VL
