#pragma once

#include <array>
#include <memory>
#include <optional>

#include "app/screen/BView.h"
#include "app/screen/ScreenContext.h"
#include "character/Characters.h"
#include "quest/party/organize/PartyDraft.h"

namespace VL {

class Button;
class Image;
class Node;
class OrganizeQuestModel;
class PageScrollRect;
class PartsOrganizeQuestParty;
class PartsOrganizeSelectCharacter;
class PartsSortButton;
class PopupDialogSmall;
class PopupSortCharacterListParam;
class ScrollObjectPool;
class Text;

/// The organiser of the quest parties: one party to a page, over the list of characters. Changes are made on a working
/// copy, which only OK sends to the server.
class OrganizeQuestView : public BView {
 public:
  void Bind(Binder& children) override;
  void Init(BPresenter& presenter) override;
  void SetData(const OrganizeQuestModel& model);

 private:
  static constexpr int PARTIES = 6;

  // The screen: OrganizeQuestView.cpp.
  void InitParty();
  void UpdatePartyInfo();
  void OnSorted(int now, int max, const Characters& characters);
  void ListScrollUpdate(const Characters& characters);
  void UpdateFilterNumber(int now, int max);
  void MarkCells();
  void MarkCell(PartsOrganizeSelectCharacter& cell) const;
  void SetEdit(bool isEdit);
  void StepParty(int step);
  void OnPageChanged();
  void OnBack();
  void Leave();
  PartsOrganizeQuestParty& Strip() const { return *_partsPartyDic[_selectPartyID - 1]; }

  // Changing the party: OrganizeQuestViewEditing.cpp.
  void SelectCharacter(int character_id);
  bool SelectPartyCharacter(std::optional<PartyData> member);
  void SwapPartyMember(PartyData member1, PartyData member2);
  void Place(int characterID, PartyData slot);
  void OnEdited();
  void OnStored();
  void Confirm(const char* title, const char* question, Action<Ref<PopupDialogSmall>> send);
  void SelectAutomatically();
  void Save();
  void SaveMembers();
  void Disband();
  void Rename();
  void Copy();

  Ref<Button> _partyLeftButton;
  Ref<Button> _partyRightButton;
  Ref<Button> _okButton;
  Ref<PageScrollRect> _partyScrollRect;
  std::array<Ref<PartsOrganizeQuestParty>, PARTIES> _partsPartyDic;
  Ref<Image> _tipsBG;
  Ref<Text> _partyName;
  Ref<Text> _totalPower;
  Ref<Text> _filterTitleText;
  Ref<Text> _filterNumbersText;
  Ref<Node> _partySelectLine;
  Ref<ScrollObjectPool> _scrollObjectPool;
  Ref<PartsSortButton> _partsSortButton;

  std::shared_ptr<PopupSortCharacterListParam> _sortParam;
  std::optional<QuestMenuContext> _origin;
  int _selectPartyID = 1;
  PartyDraft _draft;
  bool _isEdit = false;
  /// At most one of these two waits for a second tap: a character of the list (or 0), or a slot.
  int _selectCharacterID = 0;
  std::optional<PartyData> _selectData;
};

}  // namespace VL
