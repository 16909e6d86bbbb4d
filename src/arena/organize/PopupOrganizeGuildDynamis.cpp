/*
 * Lets the player pick the leader for one party slot and sends the pick to the server. Init
 * gathers the candidates and gives them to the sort parameter, whose results come back through
 * OnSorted and refill the pooled card list. Taps go to SelectCharacter, which keeps two separate
 * ids: the focused card and the confirmed leader whose details are shown. OnOk reads the confirmed
 * one and goes through SendParty, after a warning unless that character already leads the party.
 * Init has to run before the list or the buttons are used, since it creates the sort parameter
 * that they read.
 */
#include "arena/organize/PopupOrganizeGuildDynamis.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/popup/PopupDialogSmall.h"
#include "arena/organize/ArenaUnits.h"
#include "arena/skill/PartsGvgActiveSkill.h"
#include "arena/skill/PartsGvgPassiveSkill.h"
#include "base/JP.h"
#include "base/Log.h"
#include "character/sort/PartsSortButton.h"
#include "character/sort/PopupSortCharacterListParam.h"
#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "net/APIManager.h"
#include "player/UserDataManager.h"
#include "quest/party/organize/PartsOrganizeSelectCharacter.h"
#include "ui/EffectButton.h"
#include "ui/scroll/ScrollObjectPool.h"

namespace VL {
namespace {

const RegisterComponent<PopupOrganizeGuildDynamis> REGISTRATION("PopupOrganizeGuildDynamis");

bool Contains(const std::vector<int>& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

}  // namespace

Ref<PopupOrganizeGuildDynamis> PopupOrganizeGuildDynamis::Create() {
  const Ref<PopupOrganizeGuildDynamis> popup = Popup::Create<PopupOrganizeGuildDynamis>();
  // The Init overloads of this class hide the base one, so the base call has to be qualified.
  popup->PopupBaseFullScreen::Init(WINDOW_TYPE::Normal);
  return popup;
}

void PopupOrganizeGuildDynamis::Bind(Binder& children) {
  children(_item.unitName, "unitName")(_item.partyName, "partyName")(_item.selectedEmpty, "selectedEmpty");
  children(_item.selectedCharacterBase, "selectedCharacterBase")(_item.selectedCharacterPos, "selectedCharacterPos");
  children(_item.selectedScrollContent, "selectedScrollContent")(_item.regulerText, "regulerText");
  children(_item.activeSkillText, "activeSkillText")(_item.passiveSkillText, "passiveSkillText");
  children(_item.scrollObjectPool, "characters")(_item.span, "sortSpan")(_item.filterTitleText, "filterTitle");
  children(_item.filterNumbersText, "filterNumbers")(_backButton, "backButton")(_okButton, "okButton");
}

void PopupOrganizeGuildDynamis::Init(const API::user_gvg_party& party_gvg, Action<> backCB, NextAction nextCB) {
  Init(party_gvg.unit_id, party_gvg.party_id, party_gvg.role, std::move(backCB), std::move(nextCB));
}

void PopupOrganizeGuildDynamis::Init(int unit_id, int party_id, int role, Action<> backCB, NextAction nextCB) {
  PopupBaseFullScreen::Init(WINDOW_TYPE::Normal);
  _unitID = unit_id;
  _partyID = party_id;
  _role = role;
  _backCB = std::move(backCB);
  _nextCB = std::move(nextCB);
  // Zero stands for no character. The party's present leader is not preselected, so OK stays off
  // until a card is confirmed.
  _characterID = 0;
  _confirmedID = 0;
  _item.selectedCharacterBase->SetActive(false);
  _item.selectedEmpty->SetActive(true);
  _item.unitName->SetText(ArenaUnits::UnitName(unit_id));
  _item.partyName->SetText(ArenaUnits::PartyName(party_id));

  UserDataManager& player = UserDataManager::Inst();
  _unitParties = player.GetGVGParty(unit_id);
  _alreadySet.clear();
  // This party's own leader is left out of the exclusions. If party 1 is led by 10 and party 2 by
  // 20, editing party 2 excludes 10 and still offers 20.
  for (const auto& party : _unitParties) {
    if (party->party_id != party_id) _alreadySet.push_back(party->dynamis_character_id);
  }
  _candidates.clear();
  for (const CharacterPtr& character : player.GetCharacters(UserDataManager::DYNAMIS_CHARACTERS)) {
    if (!Contains(_alreadySet, character->character_id)) _candidates.push_back(character);
  }

  // The button is made once and kept when Init runs again, while the sort parameter is rebuilt and
  // handed to it each time.
  if (!_partsSortButton) _partsSortButton = PartsSortButton::Create(*_item.span);
  _sortParam = std::make_shared<PopupSortCharacterListParam>(
      PopupSortCharacterListParam::Source{this, [this] { return _candidates; }},
      PopupSortCharacterListParam::Sorted{this, &PopupOrganizeGuildDynamis::OnSorted});
  _item.scrollObjectPool->Init(ScrollItemSize, 1, "PartsOrganizeSelectCharacter", false);
  // The pool must be set up and _sortParam must exist by now, because the filler reads the sort
  // type from it.
  ListScrollUpdate(_candidates);
  _partsSortButton->InitCharacter(_sortParam, false);

  _backButton->SetOnClick(this, [this] { _backCB(); });
  _okButton->SetOnClick(this, &PopupOrganizeGuildDynamis::OnOk);
  _okButton->SetInteractable(false);
}

void PopupOrganizeGuildDynamis::OnSorted(int now, int max, const Characters& characters) {
  ListScrollUpdate(characters);
  UpdateFilterNumber(now, max);
}

void PopupOrganizeGuildDynamis::ListScrollUpdate(const Characters& characters) {
  // The filler owns a copy of the characters, so it stays valid when the pool calls it after this
  // function has returned.
  const ScrollObjectPool::Filler fill(this, [this, characters](Node& node, int index) {
    PartsOrganizeSelectCharacter& cell = *node.GetComponent<PartsOrganizeSelectCharacter>();
    cell.Init(characters[index], {this, &PopupOrganizeGuildDynamis::SelectCharacter}, _sortParam->_sortType);
    // Cells are reused for other characters, so the focus mark is worked out afresh on each fill
    // instead of being left over from the previous one.
    cell.SetSelectActive(cell.charaId() == _characterID);
  });
  _item.scrollObjectPool->UpdateScrollData(static_cast<int>(characters.size()), fill, true);
}

PartsOrganizeSelectCharacter* PopupOrganizeGuildDynamis::VisibleCell(int character_id) const {
  // Gives null when no cell shows the character, as with id 0 before the first tap, so callers
  // test the result.
  return PartsOrganizeSelectCharacter::Shown(*_item.scrollObjectPool, character_id);
}

// Tapping 7 focuses it and tapping 7 again confirms it. A tap on 9 then moves the focus alone: the
// details and the id that OK sends stay at 7 until 9 is tapped a second time.
void PopupOrganizeGuildDynamis::SelectCharacter(const CharacterPtr& character) {
  const int id = character->character_id;
  if (id != _characterID) {
    if (PartsOrganizeSelectCharacter* cell = VisibleCell(_characterID)) cell->SetSelectActive(false);
    if (PartsOrganizeSelectCharacter* cell = VisibleCell(id)) cell->SetSelectActive(true);
    _characterID = id;
    return;
  }
  if (PartsOrganizeSelectCharacter* cell = VisibleCell(id)) cell->SetSelectActive(false);
  _confirmedID = id;
  _okButton->SetInteractable(true);
  ShowDetails(*character);
}

void PopupOrganizeGuildDynamis::ShowDetails(const API::user_character& character) {
  _item.selectedCharacterBase->SetActive(true);
  _item.selectedEmpty->SetActive(false);
  // The card is created on the first confirmation and refilled on later ones. Its select action is
  // empty, so it serves for display.
  if (!_selected) {
    _selected = Instantiate<PartsOrganizeSelectCharacter>("PartsOrganizeSelectCharacter", *_item.selectedCharacterPos);
  }
  _selected->GetNode().SetActive(true);
  _selected->Init(UserDataManager::Inst().GetCharacter(character.character_id), {});
  _selected->SetValue("LV", std::to_string(character.lv));

  // A character that the tables do not know keeps what the details showed before.
  const DBManager& db = DBManager::Inst();
  const StructCharacter* master = db.GetCharacter_ID(character.character_id);
  if (!master) return;
  const StructDynamis* dynamis = db.GetDynamis_CharacterID(character.character_id);
  const StructDynamisDeckLimit* limit = db.GetDynamisDeckLimit_ID(master->dynamis_deck_limit_id);
  if (!dynamis || !limit) return;

  Events::ActiveSkillJson passive;
  passive.skillID = master->skill_gvg_id;
  const auto learnt = UserDataManager::Inst().GetCharacterSkillGvgPassive(character.character_id, master->skill_gvg_id);
  // A passive that the player has not learnt is passed on with level 0.
  passive.skillLv = learnt ? learnt->lv : 0;
  passive.characterID = character.character_id;
  if (!_passiveSkill) _passiveSkill = PartsGvgPassiveSkill::Create(*_item.selectedScrollContent);
  _passiveSkill->Init(passive, true);

  // The dynamis skill is shown at its fixed level, whatever the character has learnt.
  if (!_dynamisSkill) {
    // A part that was made earlier is reset before it takes the next character's skill.
    _dynamisSkill = PartsGvgActiveSkill::Create(*_item.selectedScrollContent);
  } else {
    _dynamisSkill->Reset();
  }
  // A skill id of 0 means that there is no skill to show, so the part is hidden and not
  // initialised.
  _dynamisSkill->GetNode().SetActive(dynamis->gvg_skill_id != 0);
  if (dynamis->gvg_skill_id != 0) {
    Events::ActiveSkillJson active;
    active.skillID = dynamis->gvg_skill_id;
    active.skillLv = 3;
    active.characterID = character.character_id;
    _dynamisSkill->Init(active, true);
  }

  _item.regulerText->SetText(fmt::format("レギュラー枠：{}", limit->regular_limit));
  _item.activeSkillText->SetText(fmt::format("前衛/後衛スキル枠：{}", limit->active_skill_limit));
  _item.passiveSkillText->SetText(fmt::format("付加スキル枠：{}", limit->passive_skill_limit));
}

void PopupOrganizeGuildDynamis::UpdateFilterNumber(int now, int max) {
  // The flag is the same false that Init gives to InitCharacter. With a filter on, 12 matches out
  // of 40 read "12/40"; without one the text is "40".
  const bool isFiltered = _sortParam->IS_FILTER(false);
  _item.filterTitleText->SetText(isFiltered ? JP::SearchCount : "所持数");
  _item.filterNumbersText->SetText(isFiltered ? fmt::format("{}/{}", now, max) : std::to_string(max));
}

void PopupOrganizeGuildDynamis::OnOk() {
  // Confirming the leader that the party already has skips the warning but still sends the edit,
  // so the caller gets its callback. A slot with no party yet is not found here and takes the
  // dialog route.
  const auto party = std::ranges::find_if(_unitParties, [this](const auto& p) { return p->party_id == _partyID; });
  if (party != _unitParties.end() && (*party)->dynamis_character_id == _confirmedID) {
    return SendParty(_unitID, _partyID, _role, _confirmedID, _nextCB);
  }
  const Ref<PopupDialogSmall> dialog = PopupDialogSmall::Create();
  // Cancel and the success reply share this. The dialog is tested first because the reply arrives
  // later, when it may be gone.
  const auto close = [dialog] {
    if (dialog) dialog->CloseAndDestroy();
  };
  dialog->Init("REMOVE", JP::OrganizeGuildEditWarningText,
               {this,
                [this, close] {
                  // The dialog stays up while the request runs and closes on success, before the
                  // caller moves on. A failure is just logged, which leaves it open for another
                  // try.
                  SendParty(_unitID, _partyID, _role, _confirmedID,
                            {this, [this, close](const std::shared_ptr<API::user_gvg_party>& party) {
                               close();
                               _nextCB(party);
                             }});
                }},
               {this, close});
  dialog->CallOpenPopup();
}

// The party goes to the caller once the server has it, so that a refused choice leaves this popup open.
void PopupOrganizeGuildDynamis::SendParty(int unit_id, int party_id, int role, int dynamis_character_id,
                                          NextAction callback) {
  // The reply body is ignored: the party is read back from the player data, and the callback is
  // skipped if it is not there.
  APIManager::Inst()
      .SendGuildBattlePartyEditApi(unit_id, party_id, role, dynamis_character_id)
      .Then(this,
            [unit_id, party_id, callback](const Json&) {
              if (const auto party = UserDataManager::Inst().GetGVGParty(unit_id, party_id)) callback(party);
            })
      .OnFailure(this, [](const std::string& message) { LogError(message); });
}

}  // namespace VL
