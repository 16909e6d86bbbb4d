/*
 * Shows a quest's yield in one panel, with a separate call for each part so that a popup fills
 * only those it needs. Rewards and closed boxes share one icon grid, so a later call for either
 * replaces what the earlier one showed. The money and bonus lines vanish when their text is empty.
 * ShowMoneyWith and ShowBonus read the quest in progress from the store, so it must exist by then.
 */
#include "battle/popups/QuestHaul.h"

#include <fmt/format.h>

#include "battle/popups/PopupBattleBonus.h"
#include "engine/Ui.h"
#include "engine/input/ScrollView.h"
#include "engine/layout/Layout.h"
#include "engine/text/Text.h"
#include "inventory/parts/PartsItemIcon.h"
#include "master/Enums.h"
#include "player/UserDataManager.h"

namespace VL {
namespace {
const RegisterComponent<QuestHaul> REGISTRATION("QuestHaul");
}

void QuestHaul::Bind(Binder& children) {
  children(_list, "dropList")(_none, "noneText")(_moneyLine, "delLine")(_moneyText, "delText");
  children(_bonusLine, "bonusLine")(_bonusText, "bonusText");
}

void QuestHaul::ShowRewards(const Rewards& rewards) {
  const auto icons = TakeIcons(rewards.size());
  for (size_t i = 0; i < rewards.size(); ++i) {
    icons[i]->SetItemData(rewards[i].resource_type, rewards[i].resource_id, rewards[i].amount, false);
  }
}

void QuestHaul::ShowBoxes(const std::vector<int>& ranks) {
  const auto icons = TakeIcons(ranks.size());
  for (size_t i = 0; i < ranks.size(); ++i) icons[i]->SetItemData(ranks[i]);
}

// Icons are reused: the grid grows to the largest count asked for and is not cut back. The result
// holds `count` icons in grid order, so callers can index it alongside their data.
std::vector<Ref<PartsItemIcon>> QuestHaul::TakeIcons(size_t count) {
  Node& grid = _list->Content();
  while (static_cast<size_t>(grid.ChildCount()) < count) PartsItemIcon::Create(grid);
  std::vector<Ref<PartsItemIcon>> icons;
  for (Node& child : grid.Children()) {
    // `icons` grows only with the children left on, so it serves as the counter: of five children
    // and a count of 2, the last three go off.
    child.SetActive(icons.size() < count);
    if (child.IsActive()) icons.emplace_back(child.GetComponent<PartsItemIcon>());
  }
  _none->SetActive(count == 0);
  Layout::Rebuild(GetNode());
  _list->ScrollToTop();
  return icons;
}

void QuestHaul::ShowMoneyWith(const Rewards& rewards) {
  // The sum is local and leaves the quest's own total alone: 1200 there and a money reward of 300
  // show as "1500del".
  std::int64_t total = UserDataManager::Inst()._user_quest_progress->total_money;
  for (const auto& reward : rewards) {
    if (reward.resource_type == EItemCategory::MONEY) total += reward.amount;
  }
  ShowMoney(fmt::format("{}del", total));
}

void QuestHaul::ShowMoney(std::string_view text) {
  _moneyLine->SetActive(!text.empty());
  _moneyText->SetText(text);
}

void QuestHaul::ShowBonus() {
  const auto& bonus = UserDataManager::Inst()._user_quest_progress->now_battle_bonus;
  const std::string text = PopupBattleBonus::GetBattleBonusText(bonus.type, bonus.value);
  _bonusLine->SetActive(!text.empty());
  _bonusText->SetText(text);
}

}  // namespace VL
