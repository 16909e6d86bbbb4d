/*
 * Shows the rewards of one guild rank at a time and switches between ranks by button. Init stores
 * both reward lists and keeps the view transparent; CallOpenPopup then starts the first fill. A
 * tap on another rank fades the view out, and only then does StartFill launch WaitUpdate, which
 * destroys the old groups, builds new ones over several frames and fades the view back in. Groups
 * are made by filling one shared template node and cloning it, so they have to be built one after
 * another.
 */
#include "arena/preparation/PopupGuildRewardList.h"

#include <fmt/format.h>

#include <algorithm>

#include "arena/preparation/PartsGuildRewardIcon.h"
#include "assets/AssetPaths.h"
#include "base/JP.h"
#include "base/Log.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/layout/Layout.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PopupGuildRewardList> REGISTRATION("PopupGuildRewardList");

constexpr float FADE = 0.2f;

// Pairs each rank with the name of its node under "switchRank/". Bind creates the button entries
// in this order, and SwitchRank later goes by the rank stored in each pair, not by position.
constexpr std::pair<EGuildRank, const char*> RANK_BUTTONS[] = {
    {EGuildRank::S_RANK, "SRankButton"}, {EGuildRank::A_RANK, "ARankButton"},
    {EGuildRank::B_RANK, "BRankButton"}, {EGuildRank::C_RANK, "CRankButton"},
    {EGuildRank::D_RANK, "DRankButton"}, {EGuildRank::BEGINNER, "BeginnerRankButton"}};

}  // namespace

void PopupGuildRewardList::Bind(Binder& children) {
  children(_rankIcon, "rankIcon")(_battleTypeImage, "battleTypeImage")(_rewardView, "rewardView");
  children(_gridLayoutBase.obj, "gridLayoutBase")(_gridLayoutBase.titleText, "gridLayoutBase/titleText");
  children(_gridLayoutBase.titleLine, "gridLayoutBase/titleLine");
  children(_gridLayoutBase.rewardGridLayoutBase, "gridLayoutBase/rewardGrid");
  children(_rewardTopGroup, "rewardTopGroup")(_rewardOtherGroup, "rewardOtherGroup")(_returnButton, "returnButton");
  for (const auto& [rank, id] : RANK_BUTTONS) {
    _switchRank.buttons.emplace_back(rank, Ref<EffectButton>());
    children(_switchRank.buttons.back().second, std::string("switchRank/") + id);
  }
}

void PopupGuildRewardList::Init(EGuildRank guildRank, std::vector<Rewards> rank_win_rewards,
                                std::vector<Rewards> rank_participation_rewards) {
  PopupBaseFullScreen::Init("REWARD", WINDOW_TYPE::Normal);
  _rewardView->SetAlpha(0);
  _winRewardList = std::move(rank_win_rewards);
  _participationRewardList = std::move(rank_participation_rewards);
  _rank = guildRank;
  // Needs _winRewardList already set, as its rows decide which rank buttons are shown.
  _switchRank.SetRankButton(*this, guildRank, _winRewardList);
  _returnButton->SetOnClick(this, [this] { CloseAndDestroy(); });
}

void PopupGuildRewardList::CallOpenPopup(Action<> openCompleteAction) {
  PopupBaseFullScreen::CallOpenPopup(openCompleteAction);
  // Both calls pass the current rank, so the order in which the compiler evaluates them makes no
  // difference.
  StartFill(GetRewardDic(_winRewardList, _rank), GetRewardDic(_participationRewardList, _rank));
}

// Besides filtering, this sets _rank and redraws the badge and ribbon, so calling it changes what
// the popup shows.
std::vector<PopupGuildRewardList::Rewards> PopupGuildRewardList::GetRewardDic(const std::vector<Rewards>& list,
                                                                              EGuildRank rank) {
  _rank = rank;
  _rankIcon->LoadSprite(AssetPaths::GetGuildRankIconPath(rank));
  const std::string ribbon = AssetPaths::GetTypeRibbonPath(rank);
  // A path ending in a slash has no file name, which means the rank has no ribbon; the image is
  // then hidden and nothing is loaded.
  _battleTypeImage->SetActive(!ribbon.ends_with('/'));
  if (_battleTypeImage->IsActive()) _battleTypeImage->LoadSprite(ribbon);
  std::vector<Rewards> rows;
  for (const Rewards& row : list) {
    if (row.rank == static_cast<int>(rank)) rows.push_back(row);
  }
  return rows;
}

// Ignores a tap on the rank already shown. Otherwise highlight, badge and ribbon change at once,
// while the reward groups wait for the fade-out.
void PopupGuildRewardList::ChangeRank(EGuildRank rank) {
  if (rank == _rank) return;
  _switchRank.SetBalloon(rank);
  std::vector<Rewards> win = GetRewardDic(_winRewardList, rank);
  std::vector<Rewards> participation = GetRewardDic(_participationRewardList, rank);
  Tween::KillFade(_rewardView);
  // The rows are captured by value because they must outlive this call; the fill starts only when
  // the fade completes, so the old groups are removed while invisible.
  Tween::Fade(_rewardView, 0, FADE).OnComplete(this, [this, win, participation] { StartFill(win, participation); });
}

void PopupGuildRewardList::StartFill(std::vector<Rewards> winRows, std::vector<Rewards> participationRows) {
  // Stops a fill still in progress, since two running together would both use the template and
  // _rewardObjList. Groups the stopped one had added stay in that list, and the next fill destroys
  // them first.
  _fill.Stop();
  _fill = StartTask(WaitUpdate(std::move(winRows), std::move(participationRows)));
}

// Clones the template after filling it, so the copy keeps this title and these icons when the
// template is refilled for the next group. The copy is recorded for removal by the next fill.
void PopupGuildRewardList::AddGroup(Node& list, const std::string& title, const std::vector<Rewards>& rows) {
  _gridLayoutBase.SetRewardsData(title, rows);
  Node& copy = _gridLayoutBase.obj->Clone(list);
  copy.SetActive(true);
  _rewardObjList.emplace_back(copy);
}

// Builds the groups with a frame's pause between steps. It takes its rows by value, since a
// coroutine outlives the call that started it and references to the caller's vectors could dangle.
Task PopupGuildRewardList::WaitUpdate(std::vector<Rewards> winRows, std::vector<Rewards> participationRows) {
  for (const Ref<Node>& group : _rewardObjList) {
    if (group) group->DestroyNow();
  }
  _rewardObjList.clear();
  // With no rows of either kind, the old groups are already gone and the view is not faded in.
  if (winRows.empty() && participationRows.empty()) {
    LogError("PopupGuildRewardList", "not rewards data!");
    co_return;
  }
  // Sorts participation rows by member count, testing the highest threshold first: 12 or more goes
  // to many, 8 to 11 to several, 5 to 7 to few, and anything lower to rest. A row for 9 members
  // therefore appears under the title for 8.
  std::vector<Rewards> many, several, few, rest;
  for (const Rewards& row : participationRows) {
    (row.active_member_num >= MAX_PARTICIPATION   ? many
     : row.active_member_num >= PARTICIPATION     ? several
     : row.active_member_num >= MIN_PARTICIPATION ? few
                                                  : rest)
        .push_back(row);
  }
  _gridLayoutBase.obj->SetActive(true);
  if (!winRows.empty()) AddGroup(*_rewardTopGroup, JP::GuildReward_WinTitle, winRows);
  co_await NextFrame();
  // Rows below the lowest threshold join the win rewards in the top list, under a title without a
  // member count.
  if (!rest.empty()) AddGroup(*_rewardTopGroup, JP::GuildReward_ParticipationTitle, rest);
  co_await NextFrame();
  const auto members = [](int count) {
    return fmt::format(fmt::runtime(JP::GuildReward_ActiveParticipationTitle), count);
  };
  if (!many.empty()) AddGroup(*_rewardOtherGroup, members(MAX_PARTICIPATION), many);
  co_await NextFrame();
  if (!several.empty()) AddGroup(*_rewardOtherGroup, members(PARTICIPATION), several);
  co_await NextFrame();
  if (!few.empty()) AddGroup(*_rewardOtherGroup, members(MIN_PARTICIPATION), few);
  co_await NextFrame();
  // Lays out the groups before the lists that hold them, because a list's size depends on the
  // sizes of its groups.
  for (const Ref<Node>& group : _rewardObjList) Layout::Rebuild(*group);
  co_await NextFrame();
  for (const Ref<Node>& list : {_rewardTopGroup, _rewardOtherGroup}) Layout::Rebuild(*list);
  co_await NextFrame();
  _gridLayoutBase.obj->SetActive(false);
  Tween::KillFade(_rewardView);
  Tween::Fade(_rewardView, 1, FADE);
}

void PopupGuildRewardList::GridLayoutBase::SetRewardsData(const std::string& title,
                                                          const std::vector<Rewards>& rewards) {
  // Icons are reused between groups: all are hidden, then as many as there are rows are shown
  // again and refilled. New ones are made only when the rows outnumber them, so going from 5 rows
  // to 3 leaves two hidden.
  for (const Ref<PartsGuildRewardIcon>& icon : partsList) icon->SetActive(false);
  for (size_t i = 0; i < rewards.size(); ++i) {
    if (i == partsList.size()) {
      partsList.push_back(Instantiate<PartsGuildRewardIcon>("PartsGuildRewardIcon", *rewardGridLayoutBase));
    }
    partsList[i]->SetActive(true);
    partsList[i]->Init(rewards[i].resource_type, rewards[i].resource_id, rewards[i].amount);
  }
  titleLine->SetActive(!title.empty());
  titleText->SetActive(!title.empty());
  titleText->SetText(title);
}

void PopupGuildRewardList::SwitchRank::SetRankButton(PopupGuildRewardList& popup, EGuildRank guildRank,
                                                     const std::vector<Rewards>& win) {
  for (const auto& [rank, button] : buttons) {
    // Only win rows count here; a rank that has participation rows alone gets no button.
    const bool hasRows =
        std::ranges::any_of(win, [rank](const Rewards& row) { return row.rank == static_cast<int>(rank); });
    button->SetActive(hasRows);
    button->SetOnClick(&popup, [&popup, rank] { popup.ChangeRank(rank); });
  }
  SetBalloon(guildRank);
}

void PopupGuildRewardList::SwitchRank::SetBalloon(EGuildRank guildRank) {
  for (const auto& [rank, button] : buttons) {
    // A button may have other children, so only those named "highlight" are switched, on for the
    // given rank and off for the rest.
    for (const Ref<Node>& child : button->GetNode().CopyOfChildren()) {
      if (child->Name() == "highlight") child->SetActive(rank == guildRank);
    }
  }
}

}  // namespace VL
