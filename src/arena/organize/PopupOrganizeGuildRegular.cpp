/*
 * Edits the regular members of one arena party. Candidate cards and member icons share a single
 * focus, held as _side (0 none, 1 a card, 2 an icon) with _characterID. The first tap focuses a
 * character and shows its skills, and a second tap in the same place adds or removes it. These
 * taps change the local list _selectedCharacter, and UpdateMember then carries it to the card
 * marks, the icons, the count and the OK button. The server gets the list when OK is pressed,
 * whereas disbanding and the automatic choice send requests of their own. Init must come first, as
 * it sets the party and sort parameter used throughout.
 */
#include "arena/organize/PopupOrganizeGuildRegular.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/popup/PopupDialogSmall.h"
#include "arena/MemberFaceIcon.h"
#include "arena/organize/ArenaUnits.h"
#include "arena/organize/PopupOrganizeGuildSelectAuto.h"
#include "assets/AssetPaths.h"
#include "base/DictionaryExtension.h"
#include "base/JP.h"
#include "base/Log.h"
#include "character/RegularCandidates.h"
#include "character/sort/PartsSortButton.h"
#include "character/sort/PopupSortCharacterListParam.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/input/ScrollView.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "net/APIManager.h"
#include "player/UserDataManager.h"
#include "quest/party/organize/PartsOrganizeSelectCharacter.h"
#include "ui/EffectButton.h"
#include "ui/scroll/ScrollObjectPool.h"

namespace VL {
namespace {

const RegisterComponent<PopupOrganizeGuildRegular> REGISTRATION("PopupOrganizeGuildRegular");

bool Contains(const std::vector<int>& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

// Returns the first child with the name, or null, so a row may lack a part.
Node* ChildNamed(Node& parent, std::string_view name) {
  for (Node& child : parent.Children()) {
    if (child.Name() == name) return &child;
  }
  return nullptr;
}

}  // namespace

Ref<PopupOrganizeGuildRegular> PopupOrganizeGuildRegular::Create() {
  // The four-argument Init of this class hides the base one, hence the qualified call on the next
  // line.
  const Ref<PopupOrganizeGuildRegular> popup = Popup::Create<PopupOrganizeGuildRegular>();
  popup->PopupBaseFullScreen::Init(WINDOW_TYPE::Normal);
  return popup;
}

void PopupOrganizeGuildRegular::Bind(Binder& children) {
  children(_item.unitName, "unitName")(_item.partyName, "partyName")(_item.memberFaceIcon, "members");
  children(_item.selectScrollView, "selectScrollView")(_item.leftArrowButton, "leftArrow");
  children(_item.rightArrowButton, "rightArrow")(_item.selected, "selected");
  children(_item.selectMemberFrameBase, "selectMemberFrame")(_item.selectRemoveArrowBase, "selectRemoveArrow");
  children(_item.selectedMembersNum, "membersNum")(_item.skillInfoTitleText, "skillInfoTitle");
  children(_item.activeSkills, "activeSkills")(_item.passiveSkills, "passiveSkills")(_item.skill, "skill");
  children(_item.activeSkillText, "activeSkillText")(_item.passiveSkillText, "passiveSkillText");
  children(_item.passiveSkillTitle, "passiveSkillTitle")(_item.skillPrompt, "skillPrompt");
  children(_item.scrollObjectPool, "characters")(_item.span, "sortSpan")(_item.filterTitleText, "filterTitle");
  children(_item.filterNumbersText, "filterNumbers")(_item.noCandidateText, "noCandidateText");
  children(_backButton, "backButton")(_okButton, "okButton")(_disbandButton, "disbandButton")(_autoButton,
                                                                                              "autoButton");
}

void PopupOrganizeGuildRegular::Init(const std::shared_ptr<API::user_gvg_party>& partyDB,
                                     const API::Records<API::user_gvg_party_member>& memberDB, int regulerNum,
                                     Action<> backCB, Action<> nextCB) {
  PopupBaseFullScreen::Init(WINDOW_TYPE::Normal);
  _side = 0;
  _characterID = 0;
  // The record is kept by shared pointer and read again by the later requests and by the role
  // check in AddSkill.
  _partyDB = partyDB;
  _regulerNum = regulerNum;
  _backCB = std::move(backCB);
  _nextCB = std::move(nextCB);
  _item.unitName->SetText(ArenaUnits::UnitName(partyDB->unit_id));
  _item.partyName->SetText(ArenaUnits::PartyName(partyDB->party_id));
  _item.skillInfoTitleText->SetText(partyDB->role == ToInt(EGvgRole::FRONT) ? "前衛スキル" : "後衛スキル");

  _selectedCharacter.clear();
  for (const auto& member : memberDB) _selectedCharacter.push_back(member->character_id);
  _item.memberFaceIcon->SetButton({this, &PopupOrganizeGuildRegular::SelectMember});
  _item.memberFaceIcon->Init(MemberFaceIcon::SlotType::Add, false, regulerNum, false, 0);
  // Brings the frame and arrow back to their home node, in case an earlier use left them on a
  // member's slot.
  SetSelectMemberFrame(false, false, 0);

  UserDataManager& player = UserDataManager::Inst();
  _alreadySet.clear();
  // Members of the unit's other parties cannot be picked here. Those of this party stay among the
  // candidates, so their cards remain in the list with the selected mark.
  for (const auto& member : player.GetGVGPartyMember(partyDB->unit_id)) {
    if (member->party_id != partyDB->party_id) _alreadySet.push_back(member->character_id);
  }
  _candidates = RegularCandidates(_alreadySet);

  if (!_partsSortButton) _partsSortButton = PartsSortButton::Create(*_item.span);
  // The source returns the candidates by value, so sorting works on a copy and _candidates keeps
  // its own order.
  _sortParam = std::make_shared<PopupSortCharacterListParam>(
      PopupSortCharacterListParam::Source{this, [this] { return _candidates; }},
      PopupSortCharacterListParam::Sorted{this, &PopupOrganizeGuildRegular::OnSorted});
  _item.scrollObjectPool->Init(ScrollItemSize, 1, "PartsOrganizeSelectCharacter", false);
  // The card list is filled through OnSorted and nowhere else in this class, so the pool and
  // _sortParam have to be ready before this call.
  _partsSortButton->InitCharacter(_sortParam, true);

  _backButton->SetOnClick(this, [this] { _backCB(); });
  _okButton->SetOnClick(this, &PopupOrganizeGuildRegular::SendParty);
  _disbandButton->SetOnClick(this, &PopupOrganizeGuildRegular::Disband);
  _autoButton->SetOnClick(this, &PopupOrganizeGuildRegular::OpenAuto);
  // Needs the icon slots and the pool set up above, since it writes to both.
  UpdateMember();
  InitSkill();
  _item.leftArrowButton->GetNode().SetActive(true);
  _item.rightArrowButton->GetNode().SetActive(true);
  _item.leftArrowButton->onHoldDown = {this, [this] { ScrollDetailRect(true); }};
  _item.rightArrowButton->onHoldDown = {this, [this] { ScrollDetailRect(false); }};
}

void PopupOrganizeGuildRegular::OnSorted(int now, int max, const Characters& characters) {
  ListScrollUpdate(characters);
  UpdateFilterNumber(now, max);
}

void PopupOrganizeGuildRegular::ListScrollUpdate(const Characters& characters) {
  // The characters are captured by value because the pool can call the filler long after this
  // function has returned.
  const ScrollObjectPool::Filler fill(this, [this, characters](Node& node, int index) {
    PartsOrganizeSelectCharacter& cell = *node.GetComponent<PartsOrganizeSelectCharacter>();
    cell.Init(characters[index], {this, [this](const CharacterPtr& picked) { SelectCharacter(picked->character_id); }},
              _sortParam->_sortType);
    // A reused cell still carries the marks of its previous character, so both the focus and the
    // membership mark are set on each fill.
    cell.SetSelectActive(cell.charaId() == _characterID);
    cell.SetSelectIconActive(Contains(_selectedCharacter, cell.charaId()));
  });
  _item.scrollObjectPool->UpdateScrollData(static_cast<int>(characters.size()), fill, true);
}

PartsOrganizeSelectCharacter* PopupOrganizeGuildRegular::VisibleCell(int character_id) const {
  // Null when the character has no cell on show; its marks are then set by the filler once it gets
  // one.
  return PartsOrganizeSelectCharacter::Shown(*_item.scrollObjectPool, character_id);
}

void PopupOrganizeGuildRegular::SelectCharacter(int character_id) {
  // With a limit of 5 and 5 members chosen, taps on cards do nothing, even on the card of a
  // member. Removing one through its icon opens the list again.
  if (std::ssize(_selectedCharacter) >= _regulerNum) return;
  if (_side == 1 && _characterID == character_id) {
    // The focus is dropped while _side and _characterID still name the old card, because
    // RemoveFocus reads them to find what to clear.
    RemoveFocus();
    _selectedCharacter.push_back(character_id);
    UpdateMember();
    _side = 0;
    _characterID = 0;
    SetSelectMemberFrame(false, false, 0);
    return;
  }
  if (Contains(_selectedCharacter, character_id)) {
    RemoveFocus();
    // The reset makes SelectMember see a first tap. If icon 5 has the focus and card 5 is tapped,
    // leaving _side at 2 would make SelectMember take it for a second tap and remove 5.
    _side = 0;
    _characterID = 0;
    return SelectMember(character_id);
  }
  RemoveFocus();
  _side = 1;
  _characterID = character_id;
  // Id 0 asks the icons for a slot that belongs to no character, and the arrow stays hidden
  // because nothing is being removed.
  SetSelectMemberFrame(true, false, 0);
  if (PartsOrganizeSelectCharacter* cell = VisibleCell(character_id)) cell->SetSelectActive(true);
  SetSkill(character_id);
}

void PopupOrganizeGuildRegular::SelectMember(int character_id) {
  // Ids that are not in the party are ignored, which leaves the focus as it was.
  if (!Contains(_selectedCharacter, character_id)) return;
  if (_side == 2 && _characterID == character_id) {
    // This moves the frame and arrow off the member's slot before UpdateMember refreshes the
    // icons.
    RemoveFocus();
    std::erase(_selectedCharacter, character_id);
    UpdateMember();
    _side = 0;
    _characterID = 0;
    return;
  }
  RemoveFocus();
  _side = 2;
  _characterID = character_id;
  SetSelectMemberFrame(true, true, character_id);
  SetSkill(character_id);
}

// Clears the visible marks of the focus but leaves _side and _characterID alone, so callers set
// those afterwards. For a focused card the member frame stays put, and the caller hides or moves
// it.
void PopupOrganizeGuildRegular::RemoveFocus() {
  if (_characterID == 0) return;
  if (_side == 2) SetSelectMemberFrame(false, false, 0);
  if (_side == 1) {
    if (PartsOrganizeSelectCharacter* cell = VisibleCell(_characterID)) cell->SetSelectActive(false);
  }
}

void PopupOrganizeGuildRegular::SetSelectMemberFrame(bool isActive, bool isRemove, int characterID) {
  Node& frame = *_item.selectMemberFrameBase;
  Node& arrow = *_item.selectRemoveArrowBase;
  if (!isActive) {
    // The shared frame and arrow are parked under a fixed node, so that they do not stay attached
    // to a slot.
    frame.SetParent(*_item.selected);
    arrow.SetParent(*_item.selected);
    frame.SetActive(false);
    arrow.SetActive(false);
    return;
  }
  const Ref<Node> slot = _item.memberFaceIcon->GetSlot(characterID);
  // With no slot for the id, the frame and arrow keep their present place and state.
  if (!slot) return;
  frame.SetParent(*slot);
  frame.Fill();
  frame.SetActive(true);
  arrow.SetParent(*slot);
  arrow.SetActive(isRemove);
}

void PopupOrganizeGuildRegular::ScrollDetailRect(bool isLeft) {
  const float n = static_cast<float>(_selectedCharacter.size());
  ScrollView& view = *_item.selectScrollView;
  // One step is one member's share of the scroll range: with 4 members it is 0.25, so 0.5 goes to
  // 0.25 on the left and 0.9 is clamped to 1 on the right. An empty party uses a full step, which
  // avoids dividing by zero.
  const float step = n > 0 ? 1.0f / n : 1.0f;
  const float x = view.NormalizedPosition(Axis::X) + (isLeft ? -step : step);
  view.SetNormalizedPosition(Axis::X, std::clamp(x, 0.0f, 1.0f));
}

// Has to follow each change of _selectedCharacter, since the marks, icons, count and OK button are
// not derived from it anywhere else except in the card filler.
void PopupOrganizeGuildRegular::UpdateMember() {
  PartsOrganizeSelectCharacter::ForEach(*_item.scrollObjectPool, [this](PartsOrganizeSelectCharacter& cell) {
    cell.SetSelectIconActive(Contains(_selectedCharacter, cell.charaId()));
  });
  _item.memberFaceIcon->UpdateMembers(_selectedCharacter);
  _item.selectedMembersNum->SetText(fmt::format("{}/{}", _selectedCharacter.size(), _regulerNum));
  // An empty selection cannot be sent with OK; emptying a party goes through Disband.
  _okButton->SetInteractable(!_selectedCharacter.empty());
}

void PopupOrganizeGuildRegular::InitSkill() {
  // Rows are hidden, not destroyed, and AddSkill takes the hidden ones again for the next
  // character.
  for (Node* container : {&*_item.activeSkills, &*_item.passiveSkills}) {
    for (Node& row : container->Children()) row.SetActive(false);
  }
  _item.activeSkillText->SetActive(false);
  _item.passiveSkillText->SetActive(false);
  // Until a character is chosen the panel says what it will show, rather than a lone heading.
  _item.passiveSkillTitle->SetActive(false);
  _item.skillPrompt->SetActive(true);
}

void PopupOrganizeGuildRegular::SetSkill(int character_id) {
  // Hides the previous character's rows first. An id that the tables do not know returns right
  // after, so the prompt stays up.
  InitSkill();
  const StructCharacter* character = DBManager::Inst().GetCharacter_ID(character_id);
  if (!character) return;
  _item.passiveSkillTitle->SetActive(true);
  _item.skillPrompt->SetActive(false);
  const UserDataManager& player = UserDataManager::Inst();
  bool hasActive = false;
  for (const auto& [type, effect] : {std::pair(character->skill_type_1, character->skill_effect_1),
                                     std::pair(character->skill_type_2, character->skill_effect_2)}) {
    // Of the two skill slots, those of another kind or with effect 0 are skipped.
    if (type != ToInt(ESkillUseful::GVG) || effect == 0) continue;
    const auto learnt = player.GetCharacterSkillGvg(character_id, effect);
    // The |= operator does not short-circuit, so the second skill is added even when the first one
    // already succeeded. A skill not yet learnt shows level 1.
    hasActive |= AddSkill(ESkillUseful::GVG, *_item.activeSkills, effect, learnt ? learnt->lv : 1);
  }
  _item.activeSkillText->SetActive(!hasActive);
  bool hasPassive = false;
  if (character->skill_gvg_id != 0) {
    const auto learnt = player.GetCharacterSkillGvgPassive(character_id, character->skill_gvg_id);
    hasPassive =
        AddSkill(ESkillUseful::PASSIVE, *_item.passiveSkills, character->skill_gvg_id, learnt ? learnt->lv : 1);
  }
  _item.passiveSkillText->SetActive(!hasPassive);
}

// Returns false without adding a row when the skill is unknown or meant for the other role, and
// SetSkill then shows the text for having none.
bool PopupOrganizeGuildRegular::AddSkill(ESkillUseful kind, Node& container, int skillId, int level) {
  std::string name;
  int iconType = 0;
  if (kind == ESkillUseful::PASSIVE) {
    const StructSkillGvgPassive* skill = DBManager::Inst().GetSkillGvgPassive_ID(skillId);
    if (!skill) return false;
    name = skill->name;
    // Any value below 1 selects the passive icon in SetSkillDetail.
    iconType = -1;
  } else if (kind == ESkillUseful::GVG) {
    const StructSkillGvg* skill = DBManager::Inst().GetSkillGvg_ID(skillId);
    if (!skill || skill->role != _partyDB->role) return false;
    name = skill->name;
    iconType = skill->icon_id;
  }
  Node* row = nullptr;
  // Takes the first hidden row and clones the template when there is none. After a character with
  // two skills, one with a single skill reuses the first row and the second stays hidden. The
  // template itself is skipped so that it remains unused for cloning.
  for (Node& child : container.Children()) {
    if (!child.IsActive() && &child != &*_item.skill) {
      row = &child;
      break;
    }
  }
  if (!row) row = &_item.skill->Clone(container);
  row->SetActive(true);
  SetSkillDetail(*row, iconType, name, level);
  return true;
}

void PopupOrganizeGuildRegular::SetSkillDetail(Node& row, int iconType, std::string_view name, int level) {
  if (Node* icon = ChildNamed(row, "Icon")) {
    icon->GetComponent<Image>()->LoadSprite(iconType < 1 ? AssetPaths::GetSkillPassive()
                                                         : AssetPaths::GetSkillType(iconType));
  }
  if (Node* text = ChildNamed(row, "Name")) text->GetComponent<Text>()->SetText(name);
  if (Node* lv = ChildNamed(row, "Lv")) {
    // The level goes to the first child alone, and the loop serves to reach it without failing
    // when there is none.
    for (Node& child : lv->Children()) {
      child.GetComponent<Text>()->SetText(fmt::format("Lv{}", level));
      break;
    }
  }
}

void PopupOrganizeGuildRegular::UpdateFilterNumber(int now, int max) {
  // The flag is the same true that Init gives to InitCharacter.
  const bool isFiltered = _sortParam->IS_FILTER(true);
  _item.filterTitleText->SetText(isFiltered ? JP::SearchCount : "所持数");
  _item.filterNumbersText->SetText(isFiltered ? fmt::format("{}/{}", now, max) : std::to_string(max));
  // This depends on the total, not on the matches: a filter that hides all of 12 candidates reads
  // "0/12" and does not bring up the text.
  _item.noCandidateText->SetActive(max == 0);
}

void PopupOrganizeGuildRegular::SendParty() {
  APIManager::Inst()
      .SendGuildBattlePartySetApi(_partyDB->unit_id, _partyDB->party_id, _selectedCharacter)
      .Then(this,
            [this](const Json&) {
              // The sender's merge has replaced the party's members and skills.
              SetSelectMemberFrame(false, false, 0);
              _nextCB();
            })
      .OnFailure(this, [](const std::string& message) { LogError(message); });
}

void PopupOrganizeGuildRegular::Disband() {
  const Ref<PopupDialogSmall> dialog = PopupDialogSmall::Create();
  // Used by cancel and by the reply; the test covers a dialog that is gone by the time the reply
  // comes.
  const auto close = [dialog] {
    if (dialog) dialog->CloseAndDestroy();
  };
  const std::string message =
      fmt::format(fmt::runtime(JP::OrganizeGuildPartyDisbandText), ArenaUnits::PartyName(_partyDB->party_id));
  dialog->Init("DISBAND", message,
               {this,
                [this, close] {
                  APIManager::Inst()
                      .SendGuildBattlePartyDismissAllApi(_partyDB->unit_id, _partyDB->party_id)
                      .Then(this, [this, close](const Json&) {
                        // The sender's merge has dropped the members and skills; the party keeps its leader and side.
                        _selectedCharacter.clear();
                        // Brings the count to zero and turns OK off before the caller is told and
                        // the dialog closes.
                        UpdateMember();
                        _nextCB();
                        close();
                      });
                }},
               {this, close});
  dialog->CallOpenPopup();
}

void PopupOrganizeGuildRegular::OpenAuto() {
  const Ref<PopupOrganizeGuildSelectAuto> popup = PopupOrganizeGuildSelectAuto::Create();
  popup->Init(PopupOrganizeGuildSelectAuto::SelectType::Reguler,
              {this, [this, popup](int partyType) {
                 // The request carries the chosen type, and the reply replaces the local selection
                 // instead of adding to it. _nextCB is not called, so the player can still adjust
                 // the result before pressing OK.
                 APIManager::Inst()
                     .SendGuildBattlePartySetAutoApi(_partyDB->unit_id, _partyDB->party_id, partyType)
                     .Then(this, [this, popup](const Json& reply) {
                       // More than the party holds could never be saved, so the rest is left out.
                       _selectedCharacter.clear();
                       for (const Json& id : SafeLoad<JsonList>(reply, "character_ids")) {
                         // With a limit of 3 and a reply of 5 ids, the first 3 are kept in the
                         // order given.
                         if (std::ssize(_selectedCharacter) >= _regulerNum) break;
                         _selectedCharacter.push_back(static_cast<int>(id.get<std::int64_t>()));
                       }
                       UpdateMember();
                       if (popup) popup->CloseAndDestroy();
                     });
               }});
  popup->CallOpenPopup();
}

}  // namespace VL
