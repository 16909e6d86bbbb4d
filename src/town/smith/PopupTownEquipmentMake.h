#pragma once

#include "app/popup/PopupBaseSpread.h"
#include "town/TonwItemData.h"

namespace VL {

class EffectButton;
class Image;
class Node;
class Text;

/// The last word before an upgrade: the old and the new piece, the materials and gold that it takes. It sends it.
class PopupTownEquipmentMake : public PopupBaseSpread {
 public:
  static Ref<PopupTownEquipmentMake> Create() { return Popup::Create<PopupTownEquipmentMake>(); }

  void Init(ETownDate eTownDate, const TownItemPtr& selectItemData, const TownItemPtr& nextItemData, int equimentMakeID,
            int price, Action<> UpdateList);

 private:
  void Bind(Binder& children) override;
  void Send();
  void OnMade(const Json& reply);

  Ref<Image> _oldItemIcon;
  Ref<Image> _oldItemBase;
  Ref<Image> _nextItemIcon;
  Ref<Image> _nextIconBase;
  Ref<Node> _getItemContent;
  Ref<Text> _oldDelText;
  Ref<Text> _newDelText;
  Ref<EffectButton> _cancelButton;
  Ref<EffectButton> _okButton;

  TownItemPtr _selectItemData;
  int _equipmentMakeID = 0;
  Action<> _updateList;
};

}  // namespace VL
