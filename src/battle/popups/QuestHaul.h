#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "player/records/user_quest_progress.h"

namespace VL {

class PartsItemIcon;
class ScrollView;
class Text;

/// What a quest has gathered, as the result, continue and escape popups show it: icons, DEL and the battle bonus.
class QuestHaul : public Component {
 public:
  using Rewards = std::vector<API::user_quest_progress::Reward>;

  void ShowRewards(const Rewards& rewards);
  /// Closed boxes, by rank.
  void ShowBoxes(const std::vector<int>& ranks);
  /// The quest's money and that among `rewards`.
  void ShowMoneyWith(const Rewards& rewards);
  /// An empty text hides the line.
  void ShowMoney(std::string_view text);
  /// The bonus in force, if there is one.
  void ShowBonus();

 private:
  void Bind(Binder& children) override;
  /// Shows `count` icons and hides the rest.
  std::vector<Ref<PartsItemIcon>> TakeIcons(size_t count);

  Ref<ScrollView> _list;
  Ref<Node> _none;
  Ref<Node> _moneyLine;
  Ref<Text> _moneyText;
  Ref<Node> _bonusLine;
  Ref<Text> _bonusText;
};

}  // namespace VL
