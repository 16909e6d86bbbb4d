/*
 * Fills one party's card and wires its two buttons. A tap on the card only reports the party's
 * number to the caller; the highlight is set in Init alone, so it moves when the caller fills the
 * cards again with the new selectedParty. The information button opens a popup from the unit kept
 * in the card, and that popup is reused until Finish closes it.
 */
#include "arena/live/widgets/PartsGuildParty.h"

#include <fmt/format.h>

#include "arena/skill/PopupSkillInformation.h"
#include "assets/AssetManager.h"
#include "assets/AssetPaths.h"
#include "base/Log.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PartsGuildParty> REGISTRATION("PartsGuildParty");

}  // namespace

Ref<PartsGuildParty> PartsGuildParty::Create(Node& parent) {
  return Instantiate<PartsGuildParty>("PartsGuildParty", parent);
}

void PartsGuildParty::Bind(Binder& children) {
  _rootButton = GetNode().GetComponent<EffectButton>();
  children(_unitName, "unitName")(_selectLamp, "selectLamp")(_side, "side");
  children(_sideText, "sideText")(_selectFrame, "selectFrame")(_leader, "leader")(_hpValue, "hpValue");
  children(_stValue, "stValue")(_atkValue, "atkValue")(_matkValue, "matkValue")(_defValue, "defValue");
  children(_mdefValue, "mdefValue")(_infoButton, "infoButton");
}

void PartsGuildParty::Init(const Events::UnitJson& unit, int selectedParty, Action<int> selectAction) {
  // A copy is kept because the information button reads it long after this call, when the caller's
  // record may be gone. PartyNo also answers from it.
  _unit = unit;
  _unitName->SetText(fmt::format("PARTY{}", unit.party_no));
  // Lamp and frame are switched together, and IsSelected later reads the frame alone, so they must
  // not be set apart.
  const bool selected = unit.party_no == selectedParty;
  _selectLamp->SetActive(selected);
  _selectFrame->SetActive(selected);

  // Role 1 is the front; any other value is drawn as the back, with white text instead of black.
  const bool isFront = unit.role == 1;
  _side->LoadSprite(AssetPaths::GetButtonMainOrSub(isFront));
  _sideText->SetText(isFront ? "前衛" : "後衛");
  _sideText->SetColor(isFront ? Color::BLACK : Color::WHITE);

  // The picture is of the unit's dynamis character, although the field is called _leader.
  if (const StructCharacter* dynamis = DBManager::Inst().GetCharacter_ID(unit._dynamis_character.character_id)) {
    _leader->SetSprite(AssetManager::LoadCharacterIconBreast(dynamis->illust_id, 1));
  }
  _hpValue->SetText(std::to_string(unit.hp));
  _stValue->SetText(std::to_string(unit.st));
  _atkValue->SetText(std::to_string(unit.attack));
  _matkValue->SetText(std::to_string(unit.magic_attack));
  _defValue->SetText(std::to_string(unit.defense));
  _mdefValue->SetText(std::to_string(unit.magic_defense));

  // The number is captured by value; capturing `unit` by reference would leave the handler with a
  // reference that may no longer be valid when the tap comes.
  const int partyNo = unit.party_no;
  _rootButton->SetOnClick(this, [selectAction, partyNo] { selectAction(partyNo); });
  _infoButton->SetOnClick(this, &PartsGuildParty::OpenSkillInformation);
}

bool PartsGuildParty::IsSelected() const { return _selectFrame->IsActive(); }

// The popup is filled on each tap, not just when it is made, so a card that was given another unit
// shows that unit's skills.
void PartsGuildParty::OpenSkillInformation() {
  if (!_popupSkillInformation) _popupSkillInformation = PopupSkillInformation::Create();
  _popupSkillInformation->Init(_unit);
  _popupSkillInformation->CallOpenPopup();
}

void PartsGuildParty::Finish() {
  if (_popupSkillInformation) _popupSkillInformation->CallClosePopup();
}

}  // namespace VL
