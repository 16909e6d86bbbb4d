// How taps change the working copy, and how the changes reach the server.

#include "app/popup/PopupDialogSmall.h"
#include "base/DictionaryExtension.h"
#include "base/JP.h"
#include "base/Strings.h"
#include "boot/PopupNameEdit.h"
#include "engine/text/Text.h"
#include "net/APIManager.h"
#include "player/UserDataManager.h"
#include "quest/PlayerInfo.h"
#include "quest/party/QuestParties.h"
#include "quest/party/organize/OrganizeQuestView.h"
#include "quest/party/organize/PartsOrganizeQuestParty.h"
#include "quest/party/organize/PopupOrganizeQuestCopyParty.h"

namespace VL {

// A character needs a slot before the draft can change. A second tap on the waiting character
// takes the draft's first free slot; a tap on another one takes the slot already picked on the
// strip. With no slot from either source, the character itself becomes the pick, and so a
// character tapped twice keeps waiting when the party has no free slot.
void OrganizeQuestView::SelectCharacter(int character_id) {
  const std::optional<PartyData> slot = character_id == _selectCharacterID ? _draft.FirstFreeSlot() : _selectData;
  if (slot) return Place(character_id, *slot);
  _selectCharacterID = character_id;
  MarkCells();
}

// Has the form of the strip's SelectCallback: returning false makes the strip drop its selection,
// and an empty member means that a second tap has ended one.
bool OrganizeQuestView::SelectPartyCharacter(std::optional<PartyData> member) {
  if (!member) {
    // A swap has cleared the pick by now, so one that is left was tapped twice.
    _selectData&& _draft.RemovePartyMember(*_selectData) ? OnEdited() : UpdatePartyInfo();
    return false;
  }
  // A character from the list was waiting, so this one tap completes the pair. Returning false
  // keeps the slot from becoming a second pick.
  if (_selectCharacterID != 0) {
    Place(_selectCharacterID, *member);
    return false;
  }
  _selectData = member;
  // A member cannot swap with a blank, and only a character from the list can follow a blank.
  _draft.IsFilled(*member) ? Strip().SetGrayColorBlankIcon(true) : Strip().SetGrayColorAllIcon(true);
  return true;
}

void OrganizeQuestView::SwapPartyMember(PartyData member1, PartyData member2) {
  _draft.SwapPartyMember(member1, member2);
  OnEdited();
}

void OrganizeQuestView::Place(int characterID, PartyData slot) {
  _draft.UpdatePartyMember(characterID, slot);
  OnEdited();
}

// Placing, swapping, removing and the automatic proposal all end here, so the redraw and the edit
// flag stay together. Nothing is sent yet.
void OrganizeQuestView::OnEdited() {
  UpdatePartyInfo();
  SetEdit(true);
}

// Ends Disband and Copy, which change the party on the server and not through the draft, so the
// edit flag is dropped before the party is set up again.
void OrganizeQuestView::OnStored() {
  SetEdit(false);
  InitParty();
}

// The question is a format string that receives the selected party's name. On consent the dialog
// is passed on still open, so the sender has to close it; only the second handler closes it here.
void OrganizeQuestView::Confirm(const char* title, const char* question, Action<Ref<PopupDialogSmall>> send) {
  const Ref<PopupDialogSmall> dialog = PopupDialogSmall::Create();
  dialog->Init(title, Strings::Format(question, QuestParties::NameOf(_selectPartyID)),
               {this, [send, dialog] { send(dialog); }}, {dialog, [dialog] { dialog->CloseAndDestroy(); }});
  dialog->CallOpenPopup();
}

void OrganizeQuestView::SelectAutomatically() {
  const auto send = [this](Ref<PopupDialogSmall> dialog) {
    APIManager::Inst().SendQuestPartySetAutoApi(_selectPartyID).Then(this, [this, dialog](const Json& reply) {
      // The dialog stays up until the reply, and may be gone by then.
      if (dialog) dialog->CloseAndDestroy();
      PartyDraft proposal{SafeLoad<std::vector<int>>(reply, "main_character_ids"),
                          SafeLoad<std::vector<int>>(reply, "sub_character_ids")};
      // A proposal without main members is dropped, which leaves the draft and the edit flag as
      // they were.
      if (proposal.main.empty()) return;
      _draft = std::move(proposal);
      OnEdited();
    });
  };
  Confirm("AUTO SELECT", JP::OrganizeQuestPartyAutoText, {this, send});
}

// Name and members travel in separate requests. A changed name goes first and the members follow
// once it is answered; an unchanged name skips straight to the members.
void OrganizeQuestView::Save() {
  const std::string& name = _partyName->GetText();
  if (name == QuestParties::NameOf(_selectPartyID)) return SaveMembers();
  APIManager::Inst().SendQuestPartyEditApi(_selectPartyID, name).Then(this, &OrganizeQuestView::SaveMembers);
}

// The edit flag falls with the reply, not at sending, and the party just stored becomes the
// selected one in PlayerInfo.
void OrganizeQuestView::SaveMembers() {
  APIManager::Inst().SendQuestPartySetApi(_selectPartyID, _draft.main, _draft.sub).Then(this, [this] {
    SetEdit(false);
    PlayerInfo::Inst().selectPartyIndex = _selectPartyID;
  });
}

void OrganizeQuestView::Disband() {
  const auto send = [this](Ref<PopupDialogSmall> dialog) {
    APIManager::Inst().SendQuestPartyDisbandApi(_selectPartyID).Then(this, [this, dialog] {
      if (dialog) dialog->CloseAndDestroy();
      OnStored();
    });
  };
  Confirm("DISBAND", JP::OrganizeQuestPartyDisbandText, {this, send});
}

// The new name goes no further than the label, from which Save reads it to compare with the stored
// name.
void OrganizeQuestView::Rename() {
  const Ref<PopupNameEdit> popup = PopupNameEdit::Create();
  popup->InitQuestPartyName(_selectPartyID, _partyName->GetText(), {this, [this, popup](const std::string& name) {
                                                                      _partyName->SetText(name);
                                                                      popup->CloseAndDestroy();
                                                                    }});
  popup->CallOpenPopup();
}

void OrganizeQuestView::Copy() {
  std::vector<int> candidates;
  for (const auto& party : UserDataManager::Inst().GetQuestPartys()) {
    if (party->party_id != _selectPartyID) candidates.push_back(party->party_id);
  }
  const Ref<PopupOrganizeQuestCopyParty> popup = PopupOrganizeQuestCopyParty::Create();
  // The popup answers with an index into the candidates, so the list is captured by value to
  // outlive this call. With party 2 open and parties 1, 2 and 3 stored in that order, the
  // candidates are 1 and 3, and index 1 means party 3.
  popup->Init(_selectPartyID, candidates, {this, [this, candidates](int index) {
                                             APIManager::Inst()
                                                 .SendQuestPartyCopyApi(candidates[index], _selectPartyID)
                                                 .Then(this, &OrganizeQuestView::OnStored);
                                           }});
  popup->CallOpenPopup();
}

}  // namespace VL
