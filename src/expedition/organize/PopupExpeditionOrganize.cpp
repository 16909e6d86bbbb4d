/*
 * Lets the player pick the members of one expedition party, shows the power and progress they
 * would bring, and starts the dispatch. Init loads the stored party and the candidates; taps in
 * the list and in the member row then change _selectedCharacter, and UpdateMember redraws marks,
 * row, counter, power and progress from it. One focus, held in _side and _characterID, serves both
 * list and row: a first tap sets it, a second on the same character adds or removes. SendParty
 * asks for confirmation and stores the new party only in the handler of the server's reply.
 */
#include "expedition/organize/PopupExpeditionOrganize.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/popup/PopupCommonSlide.h"
#include "app/popup/PopupDialogSmall.h"
#include "arena/MemberFaceIcon.h"
#include "assets/AssetPaths.h"
#include "base/JP.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "character/RegularCandidates.h"
#include "character/sort/PartsSortButton.h"
#include "character/sort/PopupSortCharacterListParam.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "expedition/extend/PopupExpeditionExtendSlot.h"
#include "expedition/organize/PopupExpeditionPartyAuto.h"
#include "master/DBManager.h"
#include "master/ExStructs.h"
#include "net/APIManager.h"
#include "player/UserDataManager.h"
#include "quest/party/organize/PartsOrganizeSelectCharacter.h"
#include "ui/EffectButton.h"
#include "ui/scroll/ScrollObjectPool.h"

namespace VL {
namespace {

const RegisterComponent<PopupExpeditionOrganize> REGISTRATION("PopupExpeditionOrganize");

constexpr const char* LEAVE_WARNING =
    "このまま戻ると現在の編成は破棄されますがよろしいですか？\n※編成画面のOKから編成を確定することができます。";

/// The first `limit` members of a stored party, by slot.
std::vector<int> StoredMembers(const API::user_expedition_party_member& party, size_t limit) {
  // The copy is sorted so that the stored record keeps its own order. The cut matters because
  // SendParty stores members on bought places too: of seven members in slots 1 to 7, a limit of 5
  // brings back slots 1 to 5.
  auto members = party.members;
  std::ranges::stable_sort(members, {}, &API::user_expedition_party_member::Members::slot_no);
  std::vector<int> ids;
  for (const auto& member : members) {
    if (ids.size() >= limit) break;
    ids.push_back(member.character_id);
  }
  return ids;
}

bool Contains(const std::vector<int>& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

void SetGaugeWidth(Node& gauge, int progress, int fullWidth) {
  // The product is turned into a float before the division, which keeps fractions: 33 percent of
  // 250 gives 82.5, not 82.
  gauge.SetWidth(static_cast<float>(progress * fullWidth) / 100.0f);
}

}  // namespace

Ref<PopupExpeditionOrganize> PopupExpeditionOrganize::Create() {
  const Ref<PopupExpeditionOrganize> popup = Popup::Create<PopupExpeditionOrganize>();
  popup->PopupBaseFullScreen::Init("EXPEDITION PARTY", WINDOW_TYPE::Normal);
  return popup;
}

void PopupExpeditionOrganize::Bind(Binder& children) {
  children(_item.partyIcon, "partyIcon")(_item.partyName, "partyName")(_item.totalPower, "totalPower");
  children(_item.selected, "selected")(_item.selectMemberFrame, "selectMemberFrame");
  children(_item.selectedMembersNum, "membersNum")(_item.progressPrevText, "progressPrev");
  children(_item.progressNextText, "progressNext")(_item.speciesNoneText, "speciesNone")(_item.speciesIcon, "species");
  children(_item.gaugePrev, "gaugePrev")(_item.gaugeNext, "gaugeNext")(_item.scrollObjectPool, "characters");
  children(_item.memberFaceIcon, "members")(_item.span, "sortSpan")(_item.filterTitleText, "filterTitle");
  children(_item.filterNumbersText, "filterNumbers");
  children(_backButton, "backButton")(_okButton, "okButton")(_disbandButton, "disbandButton")(_autoButton,
                                                                                              "autoButton");
}

void PopupExpeditionOrganize::Init(int partyID, const std::vector<std::string>& patternIDs, int infoID,
                                   int expeditionID, int x, int y, int term, Action<> backCB,
                                   Action<const std::vector<int>&> nextCB) {
  _partyID = partyID;
  _patternIDs = patternIDs;
  _infoID = infoID;
  _expeditionID = expeditionID;
  _x = x;
  _y = y;
  _term = term;
  _backCB = std::move(backCB);
  _nextCB = std::move(nextCB);
  _side = 0;
  _characterID = 0;
  _regulerNum = REGULAR_SLOTS;
  _addSlot = 0;
  _isEdit = false;

  _item.partyIcon->LoadSprite(fmt::format("Textures/ui/expedition/frag_icon_{}", partyID));
  _item.partyName->SetText(fmt::format("遠征部隊{}", partyID));
  _item.totalPower->SetText("総戦力：0");

  UserDataManager& player = UserDataManager::Inst();
  _selectedCharacter = StoredMembers(*player.GetExpeditionParty(partyID), REGULAR_SLOTS);
  SetMemberRow(true);
  HideMemberFrame();

  // The members of every other party stay theirs until that party is formed again, back home or not.
  _alreadySet.clear();
  for (const auto& party : player._user_expedition_party_member) {
    if (party->party_id == partyID) continue;
    for (const auto& member : party->members) _alreadySet.push_back(member.character_id);
  }
  _candidates = RegularCandidates(_alreadySet);

  if (!_partsSortButton) _partsSortButton = PartsSortButton::Create(*_item.span);
  _sortParam = std::make_shared<PopupSortCharacterListParam>(
      PopupSortCharacterListParam::Source{this, [this] { return _candidates; }},
      PopupSortCharacterListParam::Sorted{this, &PopupExpeditionOrganize::OnSorted});
  // OnSorted writes into this pool, so the pool is set up before the sorting is handed to the
  // button.
  _item.scrollObjectPool->Init(ScrollItemSize, 1, "PartsOrganizeSelectCharacter", false);
  _partsSortButton->InitCharacter(_sortParam, true);

  _backButton->SetOnClick(this, &PopupExpeditionOrganize::OnBack);
  _okButton->SetOnClick(this, [this] { SendParty(_partyID, _expeditionID, _x, _y, _term, _nextCB); });
  _disbandButton->SetOnClick(this, [this] {
    ForgetMemberFocus();
    _selectedCharacter.clear();
    UpdateMember();
  });
  _autoButton->SetOnClick(this, &PopupExpeditionOrganize::OpenAuto);
  // InitAddress sets _pattern and _nowProgress, which UpdateMember needs for the power and the
  // expected progress, so it has to run first.
  InitAddress();
  UpdateMember();
}

// Before a purchase the row has the regular five places and offers up to ExtendMaxNum more;
// afterwards it has _regulerNum places and offers none.
void PopupExpeditionOrganize::SetMemberRow(bool extendable) {
  MemberFaceIcon& row = *_item.memberFaceIcon;
  row.SetButton({this, &PopupExpeditionOrganize::SelectMember});
  if (extendable) {
    row.Init(MemberFaceIcon::SlotType::Extend, true, REGULAR_SLOTS, false, ExtendMaxNum);
  } else {
    row.Init(MemberFaceIcon::SlotType::Empty, true, _regulerNum, false, 0);
  }
}

void PopupExpeditionOrganize::OnSorted(int now, int max, const Characters& characters) {
  ListScrollUpdate(characters);
  UpdateFilterNumber(now, max);
}

void PopupExpeditionOrganize::ListScrollUpdate(const Characters& paramList) {
  // The filler may run after this method has returned, so it holds its own copy of paramList
  // rather than the reference.
  const ScrollObjectPool::Filler fill(this, [this, paramList](Node& node, int index) {
    PartsOrganizeSelectCharacter& cell = *node.GetComponent<PartsOrganizeSelectCharacter>();
    cell.Init(paramList[index], {this, [this](const CharacterPtr& picked) { SelectCharacter(picked->character_id); }},
              _sortParam->_sortType);
    MarkCell(cell);
  });
  _item.scrollObjectPool->UpdateScrollData(static_cast<int>(paramList.size()), fill, true);
}

// Both marks are set from the current state, on or off, so a cell that is filled with another
// character keeps no mark of the one before.
void PopupExpeditionOrganize::MarkCell(PartsOrganizeSelectCharacter& cell) const {
  cell.SetSelectActive(_side == 1 && cell.charaId() == _characterID);
  cell.SetSelectIconActive(Contains(_selectedCharacter, cell.charaId()));
}

PartsOrganizeSelectCharacter* PopupExpeditionOrganize::VisibleCell(int character_id) const {
  return PartsOrganizeSelectCharacter::Shown(*_item.scrollObjectPool, character_id);
}

// Has to run after a change to _selectedCharacter or _regulerNum, since the screen does not follow
// them by itself. A cell that is filled later gets its icon from MarkCell. Without members the OK
// button is disabled.
void PopupExpeditionOrganize::UpdateMember() {
  PartsOrganizeSelectCharacter::ForEach(*_item.scrollObjectPool, [this](PartsOrganizeSelectCharacter& cell) {
    cell.SetSelectIconActive(Contains(_selectedCharacter, cell.charaId()));
  });
  _item.memberFaceIcon->UpdateMembers(_selectedCharacter);
  _item.selectedMembersNum->SetText(fmt::format("{}/{}", _selectedCharacter.size(), _regulerNum));
  _okButton->SetInteractable(!_selectedCharacter.empty());
  const int power = UserDataManager::Inst().GetDispPartyTotalPower(_selectedCharacter, 0, _pattern);
  _item.totalPower->SetText(fmt::format("総戦力：{}", power));
  SetNextProgress(power);
}

void PopupExpeditionOrganize::InitAddress() {
  _item.speciesNoneText->SetActive(false);
  for (const Ref<Image>& place : _item.speciesIcon) place->SetActive(false);
  _pattern = nullptr;
  size_t shown = 0;
  for (const std::string& id : _patternIDs) {
    _pattern = DBManager::Inst().GetExpeditionSquarePattern_ID(Strings::TryParseInt(id).value_or(0));
    if (!_pattern) continue;
    const std::string species = AssetPaths::GetExpeditionSpecies(_pattern->effect_id);
    // Species take the icon places in order, and a pattern without one uses no place: species,
    // none, species fills places 0 and 1. Once the array is full, further species are not shown.
    if (species.empty() || shown >= _item.speciesIcon.size()) continue;
    _item.speciesIcon[shown]->LoadSprite(species);
    _item.speciesIcon[shown]->SetActive(true);
    ++shown;
  }
  _item.speciesNoneText->SetActive(shown == 0);

  _nowProgress = 0;
  if (const auto expedition = UserDataManager::Inst().GetExpedition(_expeditionID)) {
    const auto square =
        std::ranges::find_if(expedition->squares, [this](const auto& s) { return s.x == _x && s.y == _y; });
    if (square != expedition->squares.end()) _nowProgress = square->progress;
  }
  _item.progressPrevText->SetText(fmt::format("{}%", _nowProgress));
  // The full width has to be read before SetGaugeWidth changes the gauge for the first time. -1
  // means not yet measured; as the value is static, later popups use the same measure.
  if (GaugeWidth == -1) GaugeWidth = static_cast<int>(_item.gaugePrev->Size().x);
  SetGaugeWidth(*_item.gaugePrev, _nowProgress, GaugeWidth);
}

// With a power below 1 or no info row the addition stays 0. Otherwise GetProgress works it out
// from the power and the player's party limit, and GetNextProgress joins it to _nowProgress for
// the text and the second gauge.
void PopupExpeditionOrganize::SetNextProgress(int totalPower) {
  int addition = 0;
  const StructExpeditionSquareInfo* info = DBManager::Inst().GetExpeditionSquareInfo_ID(_infoID);
  if (totalPower >= 1 && info) {
    Log(fmt::format("{} = 総戦力", totalPower));
    const auto& status = UserDataManager::Inst()._user_status;
    const int parties = status ? status->max_expedition_party_num : 0;
    const auto progress = ExStructExpeditionSquareInfo::GetProgress(*info, totalPower, parties);
    const int term = Strings::TryParseInt(info->term).value_or(0);
    Log("(2) 踏破値　＝　(（総戦力　×　補正値1）/（総戦力　×　補正値2　+　定数値）)");
    Log(fmt::format("(2) {0}　＝　(（{1} * {2}）/（{1}　×　{3} + {4} ）)", progress.clearingValue, totalPower, 1.0,
                    0.01, 20));
    Log("(3) 踏破回数　＝ (　( 難易度係数 / 踏破値 ) ×　( 遠征時間　/ 2 ) ) ");
    Log(fmt::format("(3) {0}　＝ (　( {3} / {1} ) ×　( {2} / 2 ) ) ", progress.rawCount, progress.clearingValue, term,
                    info->difficulty));
    Log(fmt::format("踏破回数 まるめ {}", progress.count));
    Log("(4) 踏破率　＝　（ 100f / 踏破回数　）　＋　枠拡張時の補正値");
    Log(fmt::format("(4) {0} ＝ ( 100f / {1} ) ＋ {2} ", progress.rawAddition, progress.count, parties - 2));
    addition = progress.addition;
  }
  const int next = ExStructExpeditionSquareInfo::GetNextProgress(_nowProgress, addition);
  Log(fmt::format("(5) {0} = {1} + ({2} * 100)", next, _nowProgress, addition));
  _item.progressNextText->SetText(fmt::format("{}%", next));
  if (GaugeWidth == -1) GaugeWidth = static_cast<int>(_item.gaugePrev->Size().x);
  SetGaugeWidth(*_item.gaugeNext, next, GaugeWidth);
}

void PopupExpeditionOrganize::HideMemberFrame() {
  _item.selectMemberFrame->SetParent(*_item.selected);
  _item.selectMemberFrame->SetActive(false);
}

void PopupExpeditionOrganize::ForgetMemberFocus() {
  // The frame stays on its place, not with the member, so it goes when the members are replaced at once.
  if (_side != 2) return;
  RemoveFocus();
  _side = 0;
  _characterID = 0;
}

// Takes away only the visible mark. It finds the mark through _side and _characterID, so callers
// change these afterwards, not before.
void PopupExpeditionOrganize::RemoveFocus() {
  if (_characterID == 0) return;
  if (_side == 2 && _item.memberFaceIcon->GetSlot(_characterID)) HideMemberFrame();
  if (_side == 1) {
    if (PartsOrganizeSelectCharacter* cell = VisibleCell(_characterID)) cell->SetSelectActive(false);
  }
}

// A first tap focuses the character and a second adds it at the end of the party, which gives it
// the highest slot number. Taps do nothing once _regulerNum members are chosen, so at 5 of 5 a
// member has to go or a place has to be bought first.
void PopupExpeditionOrganize::SelectCharacter(int character_id) {
  if (std::ssize(_selectedCharacter) >= _regulerNum) return;
  if (_side == 1 && _characterID == character_id) {
    RemoveFocus();
    _selectedCharacter.push_back(character_id);
    UpdateMember();
    _side = 0;
    _characterID = 0;
    _isEdit = true;
    return;
  }
  RemoveFocus();
  if (Contains(_selectedCharacter, character_id)) return;
  _side = 1;
  _characterID = character_id;
  if (PartsOrganizeSelectCharacter* cell = VisibleCell(character_id)) cell->SetSelectActive(true);
}

// A first tap focuses a member and a second takes it out; the members behind it move up one slot,
// because slots follow the order of the list.
void PopupExpeditionOrganize::SelectMember(int character_id) {
  const bool isFull = std::ssize(_selectedCharacter) >= _regulerNum;
  // An id of 0 comes from a place without a member. It leads to the purchase only when the places
  // are all filled and none has been bought yet; while places are free it goes on to the
  // membership check below.
  if (character_id == 0 && isFull) {
    if (_addSlot != 0) return;
    HideMemberFrame();
    return OpenExtension();
  }
  if (!Contains(_selectedCharacter, character_id)) return;
  if (!(_side == 2 && _characterID == character_id)) {
    RemoveFocus();
    _side = 2;
    _characterID = character_id;
    if (const Ref<Node> slot = _item.memberFaceIcon->GetSlot(character_id)) {
      _item.selectMemberFrame->SetParent(*slot);
      _item.selectMemberFrame->Fill();
      _item.selectMemberFrame->SetActive(true);
    }
    return;
  }
  // The focus goes before the member is erased and the row redrawn, while its slot can still be
  // found by this id.
  RemoveFocus();
  std::erase(_selectedCharacter, character_id);
  UpdateMember();
  _side = 0;
  _characterID = 0;
  _isEdit = true;
}

// The callback receives the number of places gained: 2 raises _regulerNum from 5 to 7.
// SetMemberRow has to come after that because it reads the sum, and UpdateMember then puts the
// members into the row that was set up anew. A nonzero _addSlot also bars a second purchase and
// goes along with the dispatch request.
void PopupExpeditionOrganize::OpenExtension() {
  const Ref<PopupExpeditionExtendSlot> popup = PopupExpeditionExtendSlot::Create();
  popup->Init(_expeditionID, {this, [this](int places) {
                                _addSlot = places;
                                _regulerNum += places;
                                SetMemberRow(false);
                                UpdateMember();
                                PopupCommonSlide::Show("設定枠を増加しました。");
                              }});
  popup->CallOpenPopup();
}

// With a filter the numbers read as matches out of all, such as 12/80; without one only the total,
// 80, is shown.
void PopupExpeditionOrganize::UpdateFilterNumber(int now, int max) {
  const bool isFiltered = _sortParam->IS_FILTER(true);
  _item.filterTitleText->SetText(isFiltered ? JP::SearchCount : "所持数");
  _item.filterNumbersText->SetText(isFiltered ? fmt::format("{}/{}", now, max) : std::to_string(max));
}

void PopupExpeditionOrganize::OnBack() {
  // Without the edit flag the player leaves at once. With it, _backCB runs only on the dialog's
  // confirmation, and declining just closes the dialog.
  if (!_isEdit) return _backCB();
  const Ref<PopupDialogSmall> dialog = PopupDialogSmall::Create();
  dialog->Init("CAUTION", LEAVE_WARNING,
               {this,
                [this, dialog] {
                  _backCB();
                  if (dialog) dialog->CallClosePopup();
                }},
               {this, [dialog] {
                  if (dialog) dialog->CallClosePopup();
                }});
  dialog->CallOpenPopup();
}

void PopupExpeditionOrganize::OpenAuto() {
  const Ref<PopupExpeditionPartyAuto> popup = PopupExpeditionPartyAuto::Create();
  // _regulerNum includes bought places, so the request asks for as many members as the row can
  // hold. The answer replaces the whole selection instead of adding to it.
  popup->Init(_partyID, _regulerNum, {this, [this](const std::vector<int>& ids) {
                                        ForgetMemberFocus();
                                        _selectedCharacter = ids;
                                        UpdateMember();
                                      }});
  popup->CallOpenPopup();
}

void PopupExpeditionOrganize::SendParty(int partyID, int expeditionID, int x, int y, int term,
                                        Action<const std::vector<int>&> callback) {
  auto party = std::make_shared<API::user_expedition_party_member>();
  party->party_id = partyID;
  party->expedition_id = expeditionID;
  party->x = x;
  party->y = y;
  // The term counts in hours: 4 from 10:00 makes 14:00. With is_received at 0,
  // PartsExpeditionParty shows the party as under way until then and as ready to collect
  // afterwards.
  party->end_at = UserDataManager::Inst().GetSystemTime() + TimeSpan::FromHours(term);
  party->can_use_item = 1;
  party->is_received = 0;
  for (size_t i = 0; i < _selectedCharacter.size(); ++i) {
    party->members.push_back({});
    party->members.back().slot_no = static_cast<int>(i) + 1;
    party->members.back().character_id = _selectedCharacter[i];
  }
  // These copies keep the request, the stored record and the callback on the same members, even if
  // the selection changes before the reply.
  const std::vector<int> members = _selectedCharacter;
  const int addSlot = _addSlot;

  const Ref<PopupDialogSmall> dialog = PopupDialogSmall::Create();
  const auto send = [this, dialog, party, members, addSlot, term, callback] {
    APIManager::Inst()
        .SendExpeditionStartApi(party->expedition_id, party->x, party->y, term, party->party_id, members, addSlot)
        .Then(this, [this, dialog, party, members, callback](const Json&) {
          // The sender's merge has taken the new status and the members' records.
          UserDataManager::Inst().UpdateExpeditionParty(party);
          HideMemberFrame();
          if (dialog) dialog->CallClosePopup();
          // This comes last, so the receiver already finds the new party in the player's data.
          callback(members);
        });
  };
  dialog->Init("ATTENTION", "遠征に出発します。よろしいですか？", {this, send}, {this, [dialog] {
                                                                                   if (dialog) dialog->CallClosePopup();
                                                                                 }});
  dialog->CallOpenPopup();
}

}  // namespace VL
