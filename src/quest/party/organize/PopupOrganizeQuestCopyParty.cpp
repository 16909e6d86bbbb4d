/*
 * Shows the party to be overwritten and a paged row of candidate cards, and hands the number of
 * the page in view to a callback. Bind wires the cancel button and the arrows, whose actions stay
 * the same; Init fills the texts and cards and gives OK its action. The cards follow the order of
 * the candidate ids, and the answer relies on page number and list index being equal.
 */
#include "quest/party/organize/PopupOrganizeQuestCopyParty.h"

#include "assets/AssetManager.h"
#include "base/JP.h"
#include "base/Strings.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "quest/party/QuestParties.h"
#include "ui/EffectButton.h"
#include "ui/paging/PageScrollRect.h"

namespace VL {
namespace {

const RegisterComponent<PopupOrganizeQuestCopyParty> REGISTRATION("PopupOrganizeQuestCopyParty");

/// A party without members shows an empty frame.
void FillCard(const Node& card, int partyID) {
  const std::vector<int> members = QuestParties::MemberIDs(partyID);
  // The first member stands for the party. An empty party or a leader without a master record
  // gives null, which clears the picture.
  const StructCharacter* leader = members.empty() ? nullptr : DBManager::Inst().GetCharacter_ID(members.front());
  card.Find("CharaMask/CharacterImage")
      ->GetComponent<Image>()
      ->SetSprite(leader ? AssetManager::LoadCharacterIconFace(leader->illust_id, 1) : nullptr);
  card.Find("PartyName")->GetComponent<Text>()->SetText(QuestParties::NameOf(partyID));
  card.Find("TotalPower")->GetComponent<Text>()->SetText(fmt::format("総戦力:{}", QuestParties::TotalPower(partyID)));
}

}  // namespace

void PopupOrganizeQuestCopyParty::Bind(Binder& children) {
  children(_originalPartyInfo, "original")(_spanText, "message")(_warningText, "warning")(_scrollView, "candidates");
  children(_okButton, "okButton")(_leftArrow, "leftArrow")(_rightArrow, "rightArrow");
  children.Get<Button>("cancelButton").OnClick(this, [this] { CloseAndDestroy(); });
  _leftArrow->OnClick(this, [this] { Step(-1); });
  _rightArrow->OnClick(this, [this] { Step(1); });
}

void PopupOrganizeQuestCopyParty::Init(int originalPartyID, const std::vector<int>& candidateIDs,
                                       Action<int> copyAction) {
  PopupBaseSpread::Init("COPY", WINDOW_TYPE::MEDIUM);
  const std::string name = QuestParties::NameOf(originalPartyID);
  _spanText->SetText(Strings::Format(JP::OrganizeCopyMessage, name));
  _warningText->SetText(Strings::Format(JP::OrganizeCopyWarningMessage, name));
  FillCard(*_originalPartyInfo, originalPartyID);

  // Cards left from an earlier Init would shift the pages away from their candidates.
  _scrollView->Content().DestroyChildren();
  for (const int partyID : candidateIDs) FillCard(Instantiate("PartsCopyPartyCard", _scrollView->Content()), partyID);
  _scrollView->SetPageIndex(0, false);
  _leftArrow->SetInteractable(candidateIDs.size() > 1);
  _rightArrow->SetInteractable(candidateIDs.size() > 1);
  // Without candidates there is no page to answer with.
  _okButton->SetInteractable(!candidateIDs.empty());
  _okButton->SetOnClick(this, [this, copyAction] {
    // The page is read at the tap: with candidates 4 and 7, the second page passes 1, which means
    // party 7.
    copyAction(_scrollView->GetPageNow());
    CloseAndDestroy();
  });
}

void PopupOrganizeQuestCopyParty::Step(int pages) { _scrollView->TurnTo(_scrollView->GetPageNow() + pages); }

}  // namespace VL
