#pragma once

#include <map>
#include <vector>

#include "app/popup/PopupBaseSpread.h"
#include "town/TonwItemData.h"

namespace VL {

class EffectButton;
class Node;
class PartsTownSignDetailItem;
class Text;

/// The runes carved into a piece, to mark for taking out; each costs one white stone.
class PopupTownSelectReleaseSign : public PopupBaseSpread {
 public:
  static Ref<PopupTownSelectReleaseSign> Create() { return Popup::Create<PopupTownSelectReleaseSign>(); }

  /// `settingSignDataDic` maps slot numbers, from 1, to the runes carved in them.
  void Init(const TownItemPtr& selectItemData, const std::map<int, int>& settingSignDataDic, Action<> UpdateView);

 private:
  void Bind(Binder& children) override;
  void Toggle(int slotNo, bool isMarked);
  void Confirm();
  void Send(const Ref<PopupBaseSpread>& small);

  Ref<Node> _selectSignContent;
  Ref<Text> _oldText;
  Ref<Text> _newText;
  Ref<EffectButton> _okButton;
  Ref<EffectButton> _closeButton;

  std::vector<int> removeSlotList;
  std::vector<Ref<PartsTownSignDetailItem>> signObjItem;
  int amount = 0;
  int nextAmount = 0;
  std::string _signName;
  int signIndex = -1;
  TownItemPtr _selectItemData;
  Action<> _updateView;
};

}  // namespace VL
