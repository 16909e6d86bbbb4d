/*
 * Builds a party's page by creating a card for each member under the node of its slot, and passes
 * page turns on to those cards.
 */
#include "quest/party/departure/PartsParty.h"

#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "player/PartySlot.h"
#include "player/UserDataManager.h"
#include "quest/party/departure/PartsCharaDetail.h"

namespace VL {
namespace {
const RegisterComponent<PartsParty> REGISTRATION("PartsParty");
}

void PartsParty::Bind(Binder& children) { children(_name, "partyName")(_characters, "member"); }

void PartsParty::Init(const API::user_quest_party& questPartyData) {
  _name->SetText(questPartyData.name);
  // Init may run again on a filled page. The list is emptied before the old cards are destroyed,
  // so it never holds a card that is gone.
  for (const Ref<PartsCharaDetail>& card : std::exchange(_characterDetails, {})) card->GetNode().DestroyNow();
  for (const auto& member : UserDataManager::Inst().GetQuestPartyMember(questPartyData.party_id, 0)) {
    // The array counts from 0, so UniqueID 1 takes place 0.
    const int place = PartySlot::UniqueID(member->category, member->slot_no) - 1;
    const StructCharacter* character = DBManager::Inst().GetCharacter_ID(member->character_id);
    // A member with an unknown character or a place outside the array gets no card, and the others
    // keep their own places.
    if (!character || place < 0 || place >= std::ssize(_characters)) continue;
    _characterDetails.push_back(Instantiate<PartsCharaDetail>("PartsCharaDetail", *_characters[place]));
    _characterDetails.back()->Init(*character);
  }
}

void PartsParty::ResetCharacterDataView() {
  for (const Ref<PartsCharaDetail>& card : _characterDetails) card->SwitchDataView(true);
}

void PartsParty::SwitchCharacterDataView() {
  for (const Ref<PartsCharaDetail>& card : _characterDetails) card->SwitchDataView(false);
}

}  // namespace VL
