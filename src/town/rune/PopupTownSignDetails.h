#pragma once

#include <vector>

#include "app/popup/PopupBaseSpread.h"
#include "player/records/ItemRecords.h"

namespace VL {

class PartsTownSignDetailItem;
class PartsTownSignIcon;
class Text;

/// Picks the rune for one slot of a piece from the player's stock. It sends nothing.
class PopupTownSignDetails : public PopupBaseSpread {
 public:
  static Ref<PopupTownSignDetails> Create() { return Popup::Create<PopupTownSignDetails>(); }

  /// `defaultSignID` is in the slot on the server and `oldSignID` has been chosen for it so far; 0 is no rune.
  /// `signList` has the choices for all the piece's slots. OK gives the picked rune to `decideAction`.
  void Init(int defaultSignID, int oldSignID, const std::vector<API::user_item_sign>& chooseableItemSign,
            Action<int> decideAction, const std::vector<int>& signList);

 private:
  void Bind(Binder& children) override;
  PartsTownSignIcon& AddIcon(int signID, int amount, int price);
  void Pick(int signID, int price);
  void PickNothing();
  void ShowPrice(int price);

  Ref<Node> _oldSignDetail;
  Ref<PartsTownSignDetailItem> _nextSignDetail;
  Ref<Node> _signIconContent;
  Ref<Text> _infoText;
  Ref<Text> _delText;
  Ref<Text> _warningText;
  Ref<Text> _noRunesText;
  Ref<EffectButton> _okButton;
  std::vector<Ref<PartsTownSignIcon>> _selectSignIcons;
  Action<int> _decideAction;
  int _decideSignID = 0;
  /// What the choice so far costs.
  int _oldPrice = 0;
};

}  // namespace VL
