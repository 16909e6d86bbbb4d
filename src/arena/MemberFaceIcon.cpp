/*
 * Fills a row of member faces from a list of character ids. Init takes over the places already
 * under `_trans` and draws the regular and extra ones empty; UpdateMembers then hides every place
 * and redraws those that the list and the row's setup call for, cloning `_slot` when a growing row
 * runs out. UpdateMember draws one place and keeps the id both in the slot and in the node's name,
 * which is what a tap reads. The frames come from one shared service that Init loads before it
 * draws.
 */
#include "arena/MemberFaceIcon.h"

#include <string>

#include "assets/AssetManager.h"
#include "base/Strings.h"
#include "engine/Ui.h"
#include "engine/core/Engine.h"
#include "engine/draw/Image.h"
#include "master/DBManager.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<MemberFaceIcon> REGISTRATION("MemberFaceIcon");

/// The four frames, shared by every row and loaded once for the run of the game.
struct SlotFrames : Service {
  SpritePtr SlotEmpty, SlotAdd, SlotBlank, SlotExtend;

  // Each frame is tested by itself, so a repeated call loads just those that are still null.
  void Load() {
    if (!SlotEmpty) SlotEmpty = AssetManager::LoadSprite("Textures/ui/organize/guild/empty_bg_3");
    if (!SlotAdd) SlotAdd = AssetManager::LoadSprite("Textures/common/empty_frame_2");
    if (!SlotBlank) SlotBlank = AssetManager::LoadSprite("Textures/ui/organize/guild/empty_bg_regular");
    if (!SlotExtend) SlotExtend = AssetManager::LoadSprite("Textures/common/empty_frame_3");
  }
};

SlotFrames& SharedFrames() { return Engine::Inst().Use<SlotFrames>(); }

}  // namespace

// UpdateMember uses `character` without a test, so a place needs its face image on the first
// child.
void MemberFaceIcon::Slot::Set(Node& node) {
  obj = &node;
  button = node.GetComponent<EffectButton>();
  frame = node.GetComponent<Image>();
  character = node.ChildCount() > 0 ? node.Child(0).GetComponent<Image>() : nullptr;
  if (character) character->SetActive(true);
}

void MemberFaceIcon::Slot::SetButton(const Action<int>& callback) {
  if (!button) return;
  // Slots move when the row's list grows, so the tap reads the id from the place's name, which is kept with it.
  button->SetOnClick(button, [node = obj, callback] {
    // A name that is no number is reported as 0, like an empty place.
    if (node) callback(Strings::TryParseInt(node->Name()).value_or(0));
  });
}

void MemberFaceIcon::Bind(Binder& children) { children(_trans, "trans")(_slot, "slot"); }

void MemberFaceIcon::Init(SlotType type, bool fix, int max, bool isEmptyAddIcon, int extendNum) {
  Reattach();
  _slotType = type;
  _isFixSize = fix;
  _maxNum = max;
  _isEmptyAddIcon = isEmptyAddIcon;
  _extendNum = extendNum;
  SharedFrames().Load();

  _slots.clear();
  // Copies made by an earlier Init are children of `_trans` too, so they are taken over here,
  // hidden until they are drawn again.
  for (int i = 0; i < _trans->ChildCount(); ++i) {
    Node& existing = _trans->Child(i);
    existing.SetActive(false);
    _slots.emplace_back().Set(existing);
  }
  // With `max` 5 and `extendNum` 2 this draws indexes 0 to 6; if three places existed, four copies
  // are added.
  for (int index = 0; index < max + extendNum; ++index) {
    if (std::ssize(_slots) <= index) AddSlot();
    UpdateMember(index, 0);
  }
}

void MemberFaceIcon::AddSlot() {
  Node& copy = _slot->Clone(*_trans);
  _slots.emplace_back().Set(copy);
}

void MemberFaceIcon::UpdateMember(int index, int character_id) {
  Slot& slot = _slots.at(index);
  slot.obj->SetActive(true);
  slot.obj->SetName(std::to_string(character_id));
  slot.frame->SetSprite(SharedFrames().SlotBlank);
  slot.character_id = character_id;

  if (character_id != 0) {
    if (_ClickCB) slot.SetButton(_ClickCB);
    if (const StructCharacter* row = DBManager::Inst().GetCharacter_ID(character_id)) {
      slot.character->SetSprite(AssetManager::LoadCharacterIconFace(row->illust_id, 1));
      slot.character->SetActive(true);
    }
  } else {
    slot.character->SetActive(false);
    SetEmptyFrame(index, slot);
  }
  // Comes last so that it wins over any frame chosen above, whether the first place is taken or
  // empty.
  if (index == 0 && _isEmptyAddIcon) slot.frame->SetSprite(SharedFrames().SlotAdd);
}

void MemberFaceIcon::SetEmptyFrame(int index, Slot& slot) {
  const SlotFrames& frames = SharedFrames();
  switch (_slotType) {
    case SlotType::Empty: slot.frame->SetSprite(frames.SlotEmpty); break;
    case SlotType::Blank:
      slot.frame->SetSprite(frames.SlotBlank);
      // With `_maxNum` 5 in a fixed row, index 5 gets a tap handler here and index 4 does not.
      if (_isFixSize && index >= _maxNum && _ClickCB) {
        slot.character_id = 0;
        slot.SetButton(_ClickCB);
      }
      break;
    case SlotType::Add: slot.frame->SetSprite(frames.SlotBlank); break;
    case SlotType::Extend:
      slot.frame->SetSprite(index < _maxNum ? frames.SlotBlank : frames.SlotExtend);
      if (_ClickCB) {
        slot.character_id = 0;
        slot.SetButton(_ClickCB);
      }
      break;
  }
}

void MemberFaceIcon::UpdateMembers(const std::vector<int>& members) {
  for (Slot& slot : _slots) slot.obj->SetActive(false);
  const int count = static_cast<int>(members.size());
  for (int i = 0; i < count; ++i) {
    if (i >= std::ssize(_slots)) {
      // By now every place holds a member, so the passes below would have nothing left to draw.
      if (_isFixSize) return;
      AddSlot();
    }
    UpdateMember(i, members[i]);
  }
  if (_isFixSize) {
    // Gives the regular places after the last member their empty look: with `_maxNum` 5 and
    // members {7, 9}, indexes 2 to 4 are drawn with 0.
    for (int i = 0; i < _maxNum && i < std::ssize(_slots); ++i) UpdateMember(i, i < count ? members[i] : 0);
  }
  // A growing row keeps one empty place behind its members until it is full: three members of five
  // draw index 3 empty.
  if (!_isFixSize && _slotType == SlotType::Add && count < _maxNum) {
    if (count >= std::ssize(_slots)) AddSlot();
    UpdateMember(count, 0);
  }
  // Once the regular places are full, one extra place is offered at a time: with `_maxNum` 5 and
  // `_extendNum` 2, five members show index 5, six show index 6, and seven show none.
  if (_slotType == SlotType::Extend && count >= _maxNum && count < _maxNum + _extendNum && count < std::ssize(_slots)) {
    UpdateMember(count, 0);
  }
}

Ref<Node> MemberFaceIcon::GetSlot(int character_id) const {
  for (const Slot& slot : _slots) {
    if (slot.character_id == character_id) return slot.obj;
  }
  return nullptr;
}

}  // namespace VL
