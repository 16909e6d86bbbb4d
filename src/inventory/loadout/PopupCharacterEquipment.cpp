/*
 * Draws the equipment page and lets pieces be tried on in a pending loadout. Init builds an icon
 * for each slot and selects the first; selecting a slot fills the candidate list, and tapping a
 * card changes _loadout, from which the slot icons, status lines and cards are then drawn again.
 * Change _loadout before any redraw, since what is drawn is read from it. SetEquipmentIcon
 * rebuilds _candidates, but a tap on a card does not, so the cards keep their order while pieces
 * are tried on.
 */
#include "inventory/loadout/PopupCharacterEquipment.h"

#include <fmt/format.h>

#include "assets/AssetManager.h"
#include "base/Log.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/input/ScrollView.h"
#include "engine/text/Text.h"
#include "inventory/loadout/PartsCharacterEquipmentChangeIcon.h"
#include "inventory/loadout/PartsCharacterEquipmentSelectIcon.h"
#include "master/records/CharacterRecords.h"
#include "ui/ColorUtils.h"
#include "ui/EffectButton.h"
#include "ui/PopupHelpWindow.h"
#include "ui/scroll/ScrollObjectPool.h"

namespace VL {
namespace {

const RegisterComponent<PopupCharacterEquipment> REGISTRATION("PopupCharacterEquipment");

constexpr Vec2 SCROLL_ITEM_SIZE{210, 485};
constexpr float SCROLL_DURATION = 0.3f;

// A new piece that leaves the total at 100 still reads "100(±0)" in the plain colour, because
// isTouched is set. A rise from 120 to 135 reads "135(+15)", and an element puts the bracket on a
// second line.
void SetNextText(Text& text, const PendingLoadout::Comparison& line, bool isElement) {
  const int change = line.after - line.before;
  std::string shown = std::to_string(line.after);
  if (change != 0 || line.isTouched) {
    shown += fmt::format("{}({})", isElement ? "\n" : "", change == 0 ? "±0" : fmt::format("{:+}", change));
  }
  text.SetText(shown);
  const Color changed = change > 0 ? ColorUtils::BuffColor : ColorUtils::DebuffColor;
  text.SetColor(change == 0 ? ColorUtils::TextDarkBrownColor : changed);
}

}  // namespace

void PopupCharacterEquipment::Bind(Binder& children) {
  children(_charaIcon, "character")(_valueTexts, "status")(_equipmentChangeBase, "slots");
  children(_scrollObjectPool, "candidates")(_noCandidates, "noCandidates");
  const auto onTap = [&](std::string_view id, auto action) { children.Get<EffectButton>(id).OnClick(this, action); };
  onTap("helpButton", [] { PopupHelpWindow::Open(TUTORIAL_PAGE::CHARA_EQUIPMENT, "装備について", true); });
  onTap("backButton", &PopupCharacterEquipment::Back);
  onTap("autoButton", &PopupCharacterEquipment::RequestProposal);
  onTap("removeAllButton", &PopupCharacterEquipment::RemoveAll);
  onTap("decideButton", &PopupCharacterEquipment::Decide);
}

void PopupCharacterEquipment::Init(int characterID, Action<> CloseAction) {
  PopupBaseFullScreen::Init(WINDOW_TYPE::Normal);
  _closeAction = std::move(CloseAction);
  _loadout = PendingLoadout(characterID);
  // The pool is set up before InitEquipmentIcon, which ends by selecting a slot and so fills the
  // list.
  _scrollObjectPool->Init(SCROLL_ITEM_SIZE, 1, "PartsCharacterEquipmentSelectIcon", false);
  _oldScrollBarValue.clear();
  const StructCharacter* character = _loadout.Character();
  _charaIcon->SetActive(character != nullptr);
  if (character) _charaIcon->SetSprite(AssetManager::LoadCharacterIconBreast(character->illust_id, 1));
  UpdateCharacterDetailData();
  InitEquipmentIcon();
}

void PopupCharacterEquipment::InitEquipmentIcon() {
  _equipmentChangeBase->DestroyChildren();
  _slotIcons.clear();
  for (const Slot slot : _loadout.Slots()) {
    const auto icon = _slotIcons[slot] =
        Instantiate<PartsCharacterEquipmentChangeIcon>("PartsCharacterEquipmentChangeIcon", *_equipmentChangeBase);
    icon->GetNode().SetName(fmt::format("{}{}", KindName(slot.type), slot.number));
    icon->Init(slot.type, _loadout.WeaponType(), {this, [this, slot] { SelectSlot(slot); }});
    UpdateSlotIcon(slot);
  }
  SelectSlot(_loadout.Slots().front());
}

void PopupCharacterEquipment::SelectSlot(Slot slot) {
  const Slot left = std::exchange(_currentSlot, slot);
  for (const auto& [other, icon] : _slotIcons) icon->SetSelect(other == slot);
  SetEquipmentIcon(left.type);
}

void PopupCharacterEquipment::UpdateSlotIcon(Slot slot) {
  const OwnedPiece* piece = _loadout.PieceIn(slot);
  const auto row = piece ? piece->Row() : std::nullopt;
  // An empty slot is normal and is not logged; a piece whose row is missing is logged, then drawn
  // as an empty slot.
  if (piece && !row) LogError(fmt::format("{} is notFound : id = {}", KindName(slot.type), piece->masterID));
  _slotIcons.at(slot)->UpdateIcon(row ? row->picturePath : "", row ? row->rarity : 0);
}

void PopupCharacterEquipment::SetEquipmentIcon(EEquipmentType leftType) {
  ScrollView& view = _scrollObjectPool->View();
  // A list that is still sliding is on its way to where it was left.
  Tween::Kill(view, true);
  // The position is read before the list is refilled. Leaving weapons at 0.4 stores 0.4 for them,
  // and the next kind slides to its own stored value, or to 0 if it has none. Between two slots of
  // one kind the value just stored is read back, so the list stays where it was.
  _oldScrollBarValue[leftType] = std::clamp(view.NormalizedPosition(Axis::X), 0.f, 1.f);
  _candidates = _loadout.CandidatesFor(_currentSlot);
  ListScrollUpdate();
  Tween::Scroll(view, Axis::X, _oldScrollBarValue[_currentSlot.type], SCROLL_DURATION);
}

void PopupCharacterEquipment::ListScrollUpdate() {
  _scrollObjectPool->UpdateScrollData(static_cast<int>(_candidates.size()),
                                      {this, &PopupCharacterEquipment::FillCandidate}, false);
  _noCandidates->SetActive(_candidates.empty());
}

void PopupCharacterEquipment::FillCandidate(Node& cell, int index) {
  using enum PartsCharacterEquipmentSelectIcon::EquippedType;
  const OwnedPiece& piece = _candidates.at(index);
  auto& card = *cell.GetComponent<PartsCharacterEquipmentSelectIcon>();
  // The lambda holds its own copy of the piece, because _candidates is replaced when another slot
  // is selected.
  card.Init(piece, {this, [this, piece](bool isSelect) { SelectEquipmentIndex(isSelect, piece); }});
  const std::optional<Slot> slot = _loadout.SlotOf(piece);
  card.UpdateEquippedIcon(_loadout.CharacterID(), slot == _currentSlot ? OwnCurrent : slot ? OwnOther : None);
}

void PopupCharacterEquipment::SelectEquipmentIndex(bool isSelect, const OwnedPiece& piece) {
  if (isSelect) {
    _loadout.Put(_currentSlot, piece);
  } else {
    _loadout.Remove(_currentSlot);
  }
  // Put may have taken the piece out of another slot, so the icons of all slots are drawn again,
  // not just the current one.
  for (const Slot slot : _loadout.Slots()) UpdateSlotIcon(slot);
  UpdateCharacterDetailData();
  ListScrollUpdate();
}

void PopupCharacterEquipment::UpdateCharacterDetailData() {
  const auto lines = _loadout.Compare();
  for (size_t i = 0; i < lines.size(); ++i) {
    // Text i belongs to COMPARED[i]. The test leans on the enum's order: FIRE and the values after
    // it count as elements.
    SetNextText(*_valueTexts[i], lines[i], PendingLoadout::COMPARED[i] >= ECharacterStatus::FIRE);
  }
}

}  // namespace VL
