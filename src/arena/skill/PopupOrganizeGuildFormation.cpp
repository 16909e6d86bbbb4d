/*
 * Lets the player reorder a list of skills by swapping two at a time. Init lays the entries out
 * four to a row and gives each place a tap that knows its index. Tap uses `_selectIndex`, which is
 * -1 while nothing is picked, to tell the first tap from the second. Decide reads the places in
 * order and hands their entries to the callback, while Cancel closes without calling it.
 */
#include "arena/skill/PopupOrganizeGuildFormation.h"

#include <string>

#include "arena/skill/GvgSkillSlot.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "master/Enums.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PopupOrganizeGuildFormation> REGISTRATION("PopupOrganizeGuildFormation");

constexpr int PLACES_IN_ROW = 4;

}  // namespace

Ref<PopupOrganizeGuildFormation> PopupOrganizeGuildFormation::Create() {
  const Ref<PopupOrganizeGuildFormation> popup = Popup::Create<PopupOrganizeGuildFormation>();
  popup->PopupBaseSpread::Init("", WINDOW_TYPE::NORMAL);
  return popup;
}

void PopupOrganizeGuildFormation::Bind(Binder& children) {
  children(_selectFrame, "selectFrame")(_slots, "slots")(_slot1, "slot1")(_skillScrollContent, "skillScroll/content")(
      _okButton, "okButton")(_cancelButton, "cancelButton");
}

void PopupOrganizeGuildFormation::SlotInfo::Set(int index, const Entry& entry) {
  json = entry;
  titleText->SetText(std::to_string(index + 1));
  // The tap captures this SlotInfo by address and looks up `_callback` when it fires.
  gvgSkillSlot->Init(ESkillUseful::GVG, entry, {gvgSkillSlot, [this](GvgSkillSlot&, int) { _callback(); }});
}

void PopupOrganizeGuildFormation::Init(const std::vector<Entry>& skillJsons, Action<std::vector<Entry>> callback) {
  PopupBaseSpread::Init("FORMATION CHANGE", WINDOW_TYPE::NORMAL);
  _callback = std::move(callback);
  _selectIndex = -1;
  _selectFrame->SetActive(false);

  // Rows and places from the last opening are hidden and used again; the loop below turns on those
  // it needs.
  _slotsList.clear();
  for (Node& row : _skillScrollContent->Children()) {
    row.SetActive(false);
    for (Node& place : row.Children()) place.SetActive(false);
    _slotsList.emplace_back(&row);
  }

  _slotInfoList.clear();
  // The places' taps go through their list, which must not move once they are wired.
  _slotInfoList.reserve(skillJsons.size());
  Ref<Node> row;
  for (size_t i = 0; i < skillJsons.size(); ++i) {
    const size_t column = i % PLACES_IN_ROW;
    if (column == 0) {
      const size_t r = i / PLACES_IN_ROW;
      // With nine skills, index 8 falls in column 0 of row 2, so a third row is cloned if only two
      // exist.
      if (r >= _slotsList.size()) _slotsList.emplace_back(&_slots->Clone(*_skillScrollContent));
      row = _slotsList[r];
      row->SetActive(true);
    }
    Node& place = std::ssize(row->CopyOfChildren()) > static_cast<int>(column) ? row->Child(static_cast<int>(column))
                                                                               : _slot1->Clone(*row);
    place.SetActive(true);
    SlotInfo& info = _slotInfoList.emplace_back();
    info.gvgSkillSlot = place.Find("GvgSkillSlot")->GetComponent<GvgSkillSlot>();
    info.titleText = place.Find("Title/Text")->GetComponent<Text>();
    // The tap is tied to the place's index and not to its entry, so it stays right after skills
    // have been swapped.
    info._callback = {this, [this, i] { Tap(static_cast<int>(i)); }};
    info.Set(static_cast<int>(i), skillJsons[i]);
  }

  _okButton->SetOnClick(this, &PopupOrganizeGuildFormation::Decide);
  _cancelButton->SetOnClick(this, [this] { CallClosePopup(); });
}

void PopupOrganizeGuildFormation::Tap(int index) {
  if (_selectIndex == -1) {
    _selectIndex = index;
    Node& frame = _slotInfoList[index].gvgSkillSlot->Frame()->GetNode();
    _selectFrame->SetParent(frame);
    // Places the frame at the origin of its new parent, clearing the offset it had before.
    _selectFrame->SetLocalPosition({});
    _selectFrame->SetActive(true);
    return;
  }
  // A second tap on the same place swaps nothing and only drops the pick below.
  if (_selectIndex != index) {
    // Has to be a copy, since the next line overwrites this place's entry. With A, B, C in place,
    // taps on 0 and 2 give C, B, A.
    const Entry picked = _slotInfoList[_selectIndex].Get();
    _slotInfoList[_selectIndex].Set(_selectIndex, _slotInfoList[index].Get());
    _slotInfoList[index].Set(index, picked);
  }
  _selectFrame->SetActive(false);
  _selectIndex = -1;
}

void PopupOrganizeGuildFormation::Decide() {
  std::vector<Entry> ordered;
  for (const SlotInfo& info : _slotInfoList) ordered.push_back(info.Get());
  // The list is handed over before the popup closes, by value, so the receiver does not depend on
  // the places here.
  _callback(ordered);
  CallClosePopup();
}

}  // namespace VL
