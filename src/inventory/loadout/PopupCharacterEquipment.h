#pragma once

#include <array>
#include <map>
#include <vector>

#include "app/popup/PopupBaseFullScreen.h"
#include "base/Json.h"
#include "inventory/loadout/PendingLoadout.h"

namespace VL {

class Image;
class PartsCharacterEquipmentChangeIcon;
class ScrollObjectPool;
class Text;

/// The page on which one character's equipment is changed. Nothing reaches the server until the player decides.
class PopupCharacterEquipment : public PopupBaseFullScreen {
 public:
  static Ref<PopupCharacterEquipment> Create() { return Popup::Create<PopupCharacterEquipment>(false); }

  /// `CloseAction` runs when the player leaves, before the page closes. The opener has loaded the character, job and
  /// equipment tables.
  void Init(int characterID, Action<> CloseAction);

 private:
  using Slot = PendingLoadout::Slot;

  void Bind(Binder& children) override;

  // The slots, the candidates and the comparison.
  void InitEquipmentIcon();
  void SelectSlot(Slot slot);
  void UpdateSlotIcon(Slot slot);
  void SetEquipmentIcon(EEquipmentType leftType);
  void ListScrollUpdate();
  void FillCandidate(Node& cell, int index);
  void SelectEquipmentIndex(bool isSelect, const OwnedPiece& piece);
  void UpdateCharacterDetailData();

  // The buttons and their requests.
  void Back();
  void RequestProposal();
  void TakeProposal(const Json& reply);
  void RemoveAll();
  void Decide();
  void Store(const std::vector<int>& pieceIDs, const char* notice, Action<> redraw);

  Ref<Image> _charaIcon;
  std::array<Ref<Text>, PendingLoadout::COMPARED.size()> _valueTexts;
  Ref<Node> _equipmentChangeBase;
  Ref<ScrollObjectPool> _scrollObjectPool;
  Ref<Node> _noCandidates;
  std::map<Slot, Ref<PartsCharacterEquipmentChangeIcon>> _slotIcons;

  Action<> _closeAction;
  PendingLoadout _loadout;
  Slot _currentSlot;
  /// Keeps its order while pieces are tried on.
  std::vector<OwnedPiece> _candidates;
  /// Where each kind's list was left.
  std::map<EEquipmentType, float> _oldScrollBarValue;
};

}  // namespace VL
