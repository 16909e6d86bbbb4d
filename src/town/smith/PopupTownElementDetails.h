#pragma once

#include "app/popup/PopupBaseSpread.h"
#include "town/TonwItemData.h"

namespace VL {

class EffectButton;
class Node;
class Text;

/// The materials that a recipe takes, against what the player holds, and the gold left after paying for it.
class PopupTownElementDetails : public PopupBaseSpread {
 public:
  static Ref<PopupTownElementDetails> Create() { return Popup::Create<PopupTownElementDetails>(); }

  void Init(ETownDate eTownDate, const TownItemPtr& townItemData, int equipmentMakeID);
  /// The gold after paying, in orange once nothing would be left.
  static std::string GoldAfter(std::int64_t gold);

 private:
  void Bind(Binder& children) override;

  Ref<Node> _itemContent;
  Ref<EffectButton> _closeButton;
  Ref<Text> _oldDelText;
  Ref<Text> _newDelText;
};

}  // namespace VL
