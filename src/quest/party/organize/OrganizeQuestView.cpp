/*
 * Edits the quest parties, with a page for each party and a sortable list of characters. _draft is
 * the working copy of the party on the current page: OnPageChanged sets _selectPartyID, InitParty
 * loads the draft for it, and UpdatePartyInfo draws it. A new sorting enters at OnSorted and
 * redraws from the same draft. SetEdit keeps the page fixed while the draft has changes, and
 * OnBack asks before such changes are given up.
 */
#include "quest/party/organize/OrganizeQuestView.h"

#include "app/popup/PopupDialogSmall.h"
#include "app/screen/MVPManager.h"
#include "base/JP.h"
#include "character/sort/PartsSortButton.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/input/Button.h"
#include "engine/text/Text.h"
#include "player/UserDataManager.h"
#include "quest/PlayerInfo.h"
#include "quest/party/QuestParties.h"
#include "quest/party/organize/OrganizeQuestModel.h"
#include "quest/party/organize/PartsOrganizeQuestParty.h"
#include "quest/party/organize/PartsOrganizeSelectCharacter.h"
#include "ui/PopupHelpWindow.h"
#include "ui/paging/PageScrollRect.h"
#include "ui/scroll/ScrollObjectPool.h"

namespace VL {
namespace {

constexpr Vec2 SCROLL_ITEM_SIZE{125, 470};
constexpr Color EDITING_TINT{0.7f, 0.7f, 0.7f};

// The help button opens a window that can be closed, while a player who hasn't read the page yet
// gets it with canClose false.
void OpenHelp(bool canClose) { PopupHelpWindow::Open(TUTORIAL_PAGE::ORGANIZE_QUEST, "クエスト編成について", canClose); }

}  // namespace

void OrganizeQuestView::Bind(Binder& children) {
  children(_partyLeftButton, "leftArrow")(_partyRightButton, "rightArrow")(_okButton, "okButton");
  children(_partyScrollRect, "parties")(_partsPartyDic, "party")(_tipsBG, "tipsBG")(_partySelectLine,
                                                                                    "partySelectLine");
  children(_partyName, "partyName")(_totalPower, "totalPower")(_scrollObjectPool, "characters");
  children(_filterTitleText, "filterTitle")(_filterNumbersText, "filterNumbers")(_partsSortButton, "sort");
  _partyLeftButton->OnClick(this, [this] { StepParty(-1); });
  _partyRightButton->OnClick(this, [this] { StepParty(1); });
  _okButton->OnClick(this, &OrganizeQuestView::Save);
  children.Get<Button>("helpButton").OnClick(this, [] { OpenHelp(true); });
  children.Get<Button>("autoButton").OnClick(this, &OrganizeQuestView::SelectAutomatically);
  children.Get<Button>("disbandButton").OnClick(this, &OrganizeQuestView::Disband);
  children.Get<Button>("copyButton").OnClick(this, &OrganizeQuestView::Copy);
  children.Get<Button>("renameButton").OnClick(this, &OrganizeQuestView::Rename);
  children.Get<Button>("returnButton").OnClick(this, &OrganizeQuestView::OnBack);
}

void OrganizeQuestView::Init(BPresenter& presenter) {
  BView::Init(presenter);
  _scrollObjectPool->Init(SCROLL_ITEM_SIZE, 1, "PartsOrganizeSelectCharacter", false);
  _partyScrollRect->onEndDragCallback = {this, &OrganizeQuestView::OnPageChanged};
  for (const Ref<PartsOrganizeQuestParty>& strip : _partsPartyDic) {
    strip->SetSelectChangeEvent({this, &OrganizeQuestView::SelectPartyCharacter},
                                {this, &OrganizeQuestView::SwapPartyMember});
  }
}

void OrganizeQuestView::SetData(const OrganizeQuestModel& model) {
  if (!PopupHelpWindow::IsAlreadyRead(TUTORIAL_PAGE::ORGANIZE_QUEST)) OpenHelp(false);
  _origin = model._origin;
  // Has to exist before a party is drawn, since the strips and UpdatePartyInfo read the sort type
  // from it.
  _sortParam = std::make_shared<PopupSortCharacterListParam>(
      PopupSortCharacterListParam::Source{
          this, [] { return UserDataManager::Inst().GetCharacters(UserDataManager::DYNAMIS_CHARACTERS); }},
      PopupSortCharacterListParam::Sorted{this, &OrganizeQuestView::OnSorted});
  // Strip 0 shows party 1, and so on. Each gets its stored members now, so neighbouring pages are
  // filled before the player turns to them.
  for (int i = 0; i < PARTIES; ++i) _partsPartyDic[i]->SetParty(_sortParam->_sortType, PartyDraft::Stored(i + 1));
  SetEdit(false);
  _partyScrollRect->TurnTo(PlayerInfo::Inst().selectPartyIndex - 1);
  // Called directly after TurnTo, here and in StepParty, because _selectPartyID and the draft are
  // set only there.
  OnPageChanged();
  _partsSortButton->InitCharacter(_sortParam, false);
}

void OrganizeQuestView::InitParty() {
  // Replaces the working copy with the stored party, so changes not yet saved are dropped.
  _draft = PartyDraft::Stored(_selectPartyID);
  _partyName->SetText(QuestParties::NameOf(_selectPartyID));
  UpdatePartyInfo();
}

void OrganizeQuestView::UpdatePartyInfo() {
  // The two parts of the selection are cleared together, with 0 for no character. MarkCells at the
  // end brings the list's marks in line with that and with the draft.
  _selectCharacterID = 0;
  _selectData.reset();
  Strip().SetParty(_sortParam->_sortType, _draft);
  Strip().SetGrayColorAllIcon(false);
  _totalPower->SetText(fmt::format("総戦力：{}", _draft.TotalPower()));
  MarkCells();
}

void OrganizeQuestView::OnSorted(int now, int max, const Characters& characters) {
  // Comes before the list is filled, because the cells are marked by the selection that it clears.
  // It draws from _draft and not from the stored party, so unsaved changes survive a new sorting.
  UpdatePartyInfo();
  ListScrollUpdate(characters);
  UpdateFilterNumber(now, max);
}

void OrganizeQuestView::ListScrollUpdate(const Characters& characters) {
  // The characters are captured by value, because the filler can outlive this call and still needs
  // them when it fills a cell.
  const ScrollObjectPool::Filler fill(this, [this, characters](Node& node, int index) {
    PartsOrganizeSelectCharacter& cell = *node.GetComponent<PartsOrganizeSelectCharacter>();
    cell.Init(characters[index], {this, [this](const CharacterPtr& picked) { SelectCharacter(picked->character_id); }},
              _sortParam->_sortType);
    // A newly filled cell is marked at once, since MarkCells ran before the list got its new
    // contents.
    MarkCell(cell);
  });
  _scrollObjectPool->UpdateScrollData(static_cast<int>(characters.size()), fill, true);
}

void OrganizeQuestView::UpdateFilterNumber(int now, int max) {
  // With a filter that lets 12 of 80 characters through, the text reads 12/80 under the search
  // title; without one it reads 80 under the owned title.
  const bool isFiltered = _sortParam->IS_FILTER(false);
  _filterTitleText->SetText(isFiltered ? JP::SearchCount : "所持数");
  _filterNumbersText->SetText(isFiltered ? fmt::format("{}/{}", now, max) : std::to_string(max));
}

void OrganizeQuestView::MarkCells() {
  PartsOrganizeSelectCharacter::ForEach(*_scrollObjectPool,
                                        [this](PartsOrganizeSelectCharacter& cell) { MarkCell(cell); });
}

void OrganizeQuestView::MarkCell(PartsOrganizeSelectCharacter& cell) const {
  // The two marks are independent: one follows the current selection, the other shows that the
  // character is already in the draft.
  cell.SetSelectActive(cell.charaId() == _selectCharacterID);
  cell.SetNotSelectActive(_draft.Contains(cell.charaId()));
}

void OrganizeQuestView::SetEdit(bool isEdit) {
  // The flag also decides whether OnBack asks first. The save button is usable just when the page
  // controls are not.
  _isEdit = isEdit;
  _okButton->SetInteractable(isEdit);
  _tipsBG->SetColor(isEdit ? EDITING_TINT : Color::WHITE);
  // Turning the page loads another party over the working copy, so it waits until that is saved.
  _partySelectLine->SetActive(!isEdit);
  _partyScrollRect->SetEnabled(!isEdit);
  _partyLeftButton->SetInteractable(!isEdit);
  _partyRightButton->SetInteractable(!isEdit);
}

void OrganizeQuestView::StepParty(int step) {
  // _selectPartyID counts from 1 and pages from 0: from party 2, a step of 1 asks for page 2,
  // which is party 3.
  _partyScrollRect->TurnTo(_selectPartyID - 1 + step);
  OnPageChanged();
}

void OrganizeQuestView::OnPageChanged() {
  // The selection is cleared before _selectPartyID changes, and InitParty runs after it because it
  // loads the party by that id.
  Strip().ResetSelect();
  Strip().SetGrayColorAllIcon(false);
  _selectPartyID = _partyScrollRect->GetPageNow() + 1;
  InitParty();
}

void OrganizeQuestView::OnBack() {
  // Without changes the view leaves at once. Otherwise Leave is handed to the dialog, and the
  // draft stays as it is while the question is open.
  if (!_isEdit) return Leave();
  PopupDialogSmall::Ask("CAUTION", JP::OrganizeQuestNoSaveWarningText, {this, &OrganizeQuestView::Leave});
}

void OrganizeQuestView::Leave() {
  // Opened from a chapter map, the organiser goes back there with the same context, sliding the
  // other way; without an origin it goes to UIMypage.
  if (!_origin) return MVPManager::Inst().ChangeView(EUINames::UIMypage);
  MVPManager::Inst().ChangeView(TransitionType::SlideRevirse, EUINames::UIQuestSelect, *_origin);
}

}  // namespace VL
