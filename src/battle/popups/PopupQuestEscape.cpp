/*
 * Asks for confirmation before leaving a battle and sends the escape to the server. Init shows the
 * haul and keeps the quest id and the callback for later. Escape locks the buttons during the
 * request, then either finishes and closes or unlocks them for another try.
 */
#include "battle/popups/PopupQuestEscape.h"

#include "battle/popups/QuestHaul.h"
#include "battle/rules/QuestBattleModel.h"
#include "engine/Ui.h"
#include "net/APIManager.h"
#include "player/UserDataManager.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PopupQuestEscape> REGISTRATION("PopupQuestEscape");

constexpr int RESULT_ESCAPED = 0;

}  // namespace

void PopupQuestEscape::Bind(Binder& children) {
  children(_haul, "haul")(_okButton, "okButton")(_cancelButton, "cancelButton");
  _okButton->OnClick(this, &PopupQuestEscape::Escape);
  _cancelButton->OnClick(this, [this] { CallClosePopup(); });
}

void PopupQuestEscape::Init(const QuestBattleModel& model, Action<> callback) {
  PopupBaseSpread::Init("ESCAPE?");
  _questID = model._battleData._questID;
  _callback = std::move(callback);
  _haul->ShowBonus();
  _haul->ShowBoxes(model.GetBoxRanks());
  _haul->ShowMoney("?? del");
  // A successful escape leaves the buttons disabled, so each new showing has to enable them.
  SetButtonsEnabled(true);
}

void PopupQuestEscape::Escape() {
  // Both buttons are locked, so the request cannot be sent twice and the window cannot be
  // cancelled while the reply is pending.
  SetButtonsEnabled(false);
  const auto leave = [this](const Json& reply) {
    // The progress is stored before the callback runs, so the callback already finds the new
    // state.
    UserDataManager::Inst().SetUserQuestProgress(reply.value("user_quest_progress", Json()));
    _callback();
    CallClosePopup();
  };
  API::APIManager::Inst()
      .SendQuestStepClearApi(_questID, RESULT_ESCAPED, UserDataManager::Inst().GetPartyStatusJson(), "")
      .Then(this, leave)
      .Otherwise(this, [this] { SetButtonsEnabled(true); });
}

void PopupQuestEscape::SetButtonsEnabled(bool enabled) {
  _okButton->SetInteractable(enabled);
  _cancelButton->SetInteractable(enabled);
}

}  // namespace VL
