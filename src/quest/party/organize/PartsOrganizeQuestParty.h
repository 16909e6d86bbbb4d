#pragma once

#include <optional>
#include <vector>

#include "app/PartsBase.h"
#include "character/sort/PopupSortCharacterListParam.h"
#include "quest/party/organize/PartyDraft.h"

namespace VL {

class PartsOrganizeCharacterIcon;

/// One page of the organiser: a party's slots, with a blank for the next member. A first tap selects a slot, and a
/// second one ends the selection, as a swap if it falls on another slot.
class PartsOrganizeQuestParty : public PartsBase {
 public:
  using SortType = PopupSortCharacterListParam::SortType;
  /// Takes the slot after a first tap and none after a second, and says whether the slot stays selected.
  using SelectCallback = Callback<bool(std::optional<PartyData>)>;

  void SetSelectChangeEvent(SelectCallback selectCallback, Action<PartyData, PartyData> selectChangeCallback);
  void SetParty(SortType sortType, const PartyDraft& party);
  void ResetSelect();
  /// Grey icons ignore taps.
  void SetGrayColorAllIcon(bool isEnable);
  void SetGrayColorBlankIcon(bool isEnable);

 private:
  using Icons = std::vector<Ref<PartsOrganizeCharacterIcon>>;

  void Bind(Binder& children) override;
  void CreateParty(SortType sortType, int category, const std::vector<int>& members, bool offersBlank);
  bool OnTapSlot(PartyData slot);
  Icons AllIcons() const;
  const Icons& Row(int category) const;

  Icons _mainPartyCharacter;
  Icons _subPartyCharacter;
  Ref<Node> _emptyMainSlot;
  Ref<Node> _emptySubSlot;
  Ref<Node> _selectMark;
  std::optional<PartyData> _selectCharaData;
  SelectCallback _selectCallback;
  Action<PartyData, PartyData> _selectChangeCallback;
};

}  // namespace VL
