/*
 * Declares a popup that is made with Create and then filled by Init, which sorts the reply's
 * characters into three grids through one shared helper.
 */
#pragma once

#include <string>
#include <vector>

#include "app/popup/PopupBaseSpread.h"
#include "net/replies/EventGachaRate.h"

namespace VL {

class EffectButton;
class GachaRateRow;
class Text;

/// The chance of each rarity and of each character of a tab, as the server gives them.
class PopupGachaRate : public PopupBaseSpread {
 public:
  static Ref<PopupGachaRate> Create() { return Popup::Create<PopupGachaRate>(); }
  void Init(const API::EventGachaRate& rate, const std::string& gachaName);

 private:
  void Bind(Binder& children) override;
  void UpdateCharacterRate(Node& parent, std::vector<Ref<GachaRateRow>>& rows,
                           const std::vector<API::EventGachaRate::CharacterRate>& rates);

  Ref<Text> _gachaTitleText;
  Ref<Text> _fiveRateText;
  Ref<Text> _fourRateText;
  Ref<Text> _threeRateText;
  // Bound as a plain node; its row component is looked up when a row is cloned.
  Ref<Node> _gachaRateRow;
  Ref<Node> _fiveGrid;
  Ref<Node> _fourGrid;
  Ref<Node> _threeGrid;
  Ref<EffectButton> _closeButton;
  // Rows made so far for this grid, kept between Init calls; it may hold more than are shown.
  std::vector<Ref<GachaRateRow>> _fiveRow;
  std::vector<Ref<GachaRateRow>> _fourRow;
  std::vector<Ref<GachaRateRow>> _threeRow;
};

}  // namespace VL
