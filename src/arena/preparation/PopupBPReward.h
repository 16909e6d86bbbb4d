#pragma once

#include <vector>

#include "app/popup/PopupBaseSpread.h"
#include "net/replies/EventGuildBattleTop.h"

namespace VL {

class Node;
class Text;

/// What battle points bring: the rewards still ahead first, then those reached, greyed.
class PopupBPReward : public PopupBaseSpread {
 public:
  static Ref<PopupBPReward> Create() { return Popup::Create<PopupBPReward>(); }

  /// `nextBP` is 0 once every reward is reached.
  void Init(int bp, int nextBP, const std::vector<API::EventGuildBattleTop::BPReward>& rewardItemDataList);

 private:
  void Bind(Binder& children) override;

  Ref<Node> _content;
  Ref<Text> _nowBPValueText;
  Ref<Text> _nextBPValueText;
  Ref<EffectButton> _closeButton;
};

}  // namespace VL
