/*
 * Passes rewards on to a QuestHaul child for display; Init shows zero money until UpdateItems
 * brings the first rewards, and each update refreshes the list and the money together.
 */
#include "quest/step/PopupQuestReward.h"

#include "engine/Ui.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {
const RegisterComponent<PopupQuestReward> REGISTRATION("PopupQuestReward");
}

void PopupQuestReward::Bind(Binder& children) {
  children(_closeButton, "closeButton")(_haul, "haul");
  _closeButton->OnClick(this, [this] { CallClosePopup(); });
}

void PopupQuestReward::Init() {
  PopupBaseSpread::Init("REWARD LIST", WINDOW_TYPE::LARGE);
  _haul->ShowMoney("0del");
}

void PopupQuestReward::UpdateItems(const QuestHaul::Rewards& param) {
  _haul->ShowRewards(param);
  _haul->ShowMoneyWith(param);
}

}  // namespace VL
