/*
 * Declares the full-screen popup for the rune slots of one piece, with its view switch as a nested
 * struct. What is carved now is held in _signData and what the player has picked but not yet
 * carved in _decideSignDic; the slot icons are drawn from both. Changes are passed on through the
 * callback given to Init.
 */
#pragma once

#include <map>
#include <vector>

#include "app/popup/PopupBaseFullScreen.h"
#include "master/EquipmentSignDataParam.h"
#include "player/records/ItemRecords.h"
#include "town/TonwItemData.h"

namespace VL {

class EffectButton;
class Image;
class Node;
class PartsTownNextEquipmentData;
class PartsTownSelectSignIcon;
class Text;

/// The rune slots of one of the player's pieces: runes to choose for them, a slot to open, runes to take out.
class PopupTownSelectSign : public PopupBaseFullScreen {
 public:
  /// The switch that lays what each rune gives over the slots.
  struct ChangeViewButton {
    Ref<EffectButton> _buttonObj;
    Ref<Image> _buttonBase;
    Ref<Image> _buttonCover;
    Ref<Text> _changeViewText;

    void ChangeColor(bool isAchieveOn);
  };

  static Ref<PopupTownSelectSign> Create() { return Popup::Create<PopupTownSelectSign>(false); }

  void Init(EItemCategory itemCategory, const TownItemPtr& selectItemData,
            Action<const EquipmentSignDataParam&> UpdateGridIcon);
  void CallOpenPopup(Action<> openCompleteAction = {}) override;

 private:
  void Bind(Binder& children) override;
  void Refresh();
  void FillPanel();
  void UpdateView();
  void SetCoinText();
  void CreateSelectSignIcons();
  void Choose(int index, int defaultSignID, int picked);
  void RebuildChooseable();
  std::vector<int> RunesOutside(int index) const;
  void CallExtendSignSlot();
  void ReadSignData();

  Ref<EffectButton> _helpButton;
  Ref<Node> nextItem;
  Ref<Node> _grayCover;
  Ref<Node> _signContent;
  Ref<Node> _valueContent;
  ChangeViewButton _changeViewButton;
  Ref<EffectButton> _decideButton;
  Ref<EffectButton> _removeButton;
  Ref<EffectButton> _backButton;
  Ref<Text> _selectPriceText;

  // Pending choices by slot index from 0, one less than the slot numbers in _signData. A slot
  // whose pick equals its carved rune has no entry.
  std::map<int, int> _decideSignDic;
  std::vector<Ref<PartsTownSelectSignIcon>> signIconList;
  Ref<PartsTownNextEquipmentData> _partsTownNextEquipmentData;
  EquipmentSignDataParam _signData;
  // The stock less one for each pending choice; rebuilt after every pick, so it must not be taken
  // for the real amounts.
  std::vector<API::user_item_sign> _chooseable;
  EItemCategory _itemCategory = EItemCategory::EQUIPMENT_WEAPON;
  TownItemPtr _selectItemData;
  Action<const EquipmentSignDataParam&> _updateGridIcon;
};

}  // namespace VL
