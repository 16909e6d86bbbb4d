#pragma once

#include <string>
#include <vector>

#include "app/popup/PopupBaseFullScreen.h"
#include "master/Enums.h"
#include "net/replies/EventGuildBattleTop.h"

namespace VL {

class EffectButton;
class Image;
class Node;
class PartsGuildRewardIcon;
class Text;

/// What the arena pays a guild of each rank: for winning, and for taking part by how many members took part.
class PopupGuildRewardList : public PopupBaseFullScreen {
 public:
  using Rewards = API::EventGuildBattleTop::Rewards;

  static constexpr int MAX_PARTICIPATION = 12;
  static constexpr int PARTICIPATION = 8;
  static constexpr int MIN_PARTICIPATION = 5;

  /// A titled group of reward icons, filled as a template and copied into a list.
  struct GridLayoutBase {
    Ref<Node> obj;
    Ref<Text> titleText;
    Ref<Node> titleLine;
    Ref<Node> rewardGridLayoutBase;
    std::vector<Ref<PartsGuildRewardIcon>> partsList;

    void SetRewardsData(const std::string& title, const std::vector<Rewards>& rewards);
  };

  /// One button for each rank, each lit by its children.
  struct SwitchRank {
    std::vector<std::pair<EGuildRank, Ref<EffectButton>>> buttons;

    void SetRankButton(PopupGuildRewardList& popup, EGuildRank guildRank, const std::vector<Rewards>& win);
    void SetBalloon(EGuildRank guildRank);
  };

  static Ref<PopupGuildRewardList> Create() { return Popup::Create<PopupGuildRewardList>(); }

  void Init(EGuildRank guildRank, std::vector<Rewards> rank_win_rewards,
            std::vector<Rewards> rank_participation_rewards);
  void CallOpenPopup(Action<> openCompleteAction = {}) override;

  /// The rows of a rank in list order; shows that rank's badge and ribbon.
  std::vector<Rewards> GetRewardDic(const std::vector<Rewards>& list, EGuildRank rank);

 private:
  void Bind(Binder& children) override;
  void ChangeRank(EGuildRank rank);
  void StartFill(std::vector<Rewards> winRows, std::vector<Rewards> participationRows);
  Task WaitUpdate(std::vector<Rewards> winRows, std::vector<Rewards> participationRows);
  void AddGroup(Node& list, const std::string& title, const std::vector<Rewards>& rows);

  Ref<Image> _rankIcon;
  Ref<Image> _battleTypeImage;
  Ref<Node> _rewardView;
  GridLayoutBase _gridLayoutBase;
  Ref<Node> _rewardTopGroup;
  Ref<Node> _rewardOtherGroup;
  SwitchRank _switchRank;
  Ref<EffectButton> _returnButton;
  EGuildRank _rank = EGuildRank::S_RANK;
  std::vector<Rewards> _winRewardList;
  std::vector<Rewards> _participationRewardList;
  std::vector<Ref<Node>> _rewardObjList;
  TaskHandle _fill;
};

}  // namespace VL
