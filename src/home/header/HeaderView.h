#pragma once

#include <vector>

#include "app/screen/BView.h"
#include "engine/core/Task.h"
#include "home/BarModel.h"

namespace VL {

class EffectButton;
class Image;
class Node;
class Text;

/// The player's stones, gold and AP, over the screens of the home root and the quest's step map.
class HeaderView : public BView {
 public:
  static constexpr float MinValue = 14;
  static constexpr float MaxValue = 202;
  static constexpr float ApHeight = 14;
  static constexpr float RecoverAPTime = 180;

  /// Shows or hides the shop and AP buttons of the current scene root's header.
  static void SetButtonActive(bool isActive);

  void Bind(Binder& children) override;
  void SetData(const HeaderModel& model);
  /// Leaves the AP to the countdown.
  void UpdateData();
  /// Ends once the AP is full.
  Task UpdateAPTimer();

 private:
  struct Player {
    Ref<Node> obj;
    Ref<Text> gem;
    Ref<EffectButton> gemBuyButton;
    Ref<Text> coin;
    Ref<Node> apValue;
    Ref<Text> apText;
    Ref<Text> apRecoverTimeText;
    std::vector<Ref<Image>> apTips;
    Ref<EffectButton> useAPItem;
  };

  void ShowButtons(bool isActive);
  void ShowAP(int ap, int maxAP, float gauge, std::string_view countdown);

  /// These two fill the notch above the safe area, on the home root and on the others.
  Ref<Node> _bg;
  Ref<Node> _top;
  Player _player;
};

}  // namespace VL
