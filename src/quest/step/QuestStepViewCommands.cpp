// The command bar: going on, items, and the party panel.

#include <utility>

#include "app/screen/MVPManager.h"
#include "battle/command/PartsQuestItemSelectWindow.h"
#include "battle/party/QuestCharaSelectBase.h"
#include "net/APIManager.h"
#include "player/UserDataManager.h"
#include "quest/step/QuestProgress.h"
#include "quest/step/QuestStepModel.h"
#include "quest/step/QuestStepView.h"
#include "ui/EffectButton.h"

namespace VL {

// ButtonEnable(true, ITEM) leaves the item button as the one that still answers, and
// ButtonEnable(true, PARTY) leaves the party and going on. Retiring needs ALL and a finished
// tutorial. The type is remembered for the callbacks in UpdateCharacterAction.
void QuestStepView::ButtonEnable(bool isEnable, BottomButtonType type) {
  const bool isAll = isEnable && type == BottomButtonType::ALL;
  _bottom.retireButton->SetInteractable(isAll && IsTutorialDone());
  _bottom.itemButton->SetInteractable(isEnable && type != BottomButtonType::PARTY);
  _bottom.partyButton->SetInteractable(isEnable && type != BottomButtonType::ITEM);
  _bottom.nextButton->SetInteractable(isAll || type == BottomButtonType::PARTY);
  _bottom.oldBottomButtonType = type;
}

// Going on

void QuestStepView::Command(Action<int> callback, bool isDirect) {
  ButtonEnable(true, BottomButtonType::ALL);
  PlayerItemViewDisable();
  // Holds the request back until Confirm. A second call replaces an action still waiting instead
  // of queueing behind it.
  MoveNextAction = {this, [this, callback] { SendNext(callback); }};
  if (isDirect) Confirm();
}

// The retry takes the place of the waiting action, so Confirm runs it like a move to the next
// step. The item button answers again after the next Command_Item.
void QuestStepView::OfferRetry(Action<> retry) {
  MoveNextAction = std::move(retry);
  ButtonEnable(true, BottomButtonType::ALL);
  // An item would bring the routes back before the step has been cleared.
  _bottom.itemButton->RemoveAllListeners();
}

// The waiting action is used once: a second call finds it empty and returns before touching the
// windows or the model.
void QuestStepView::Confirm() {
  if (!MoveNextAction) return;
  ResetWindow();
  PlayerItemViewDisable();
  // Has to follow ResetWindow, which turns the whole bar on.
  ButtonEnable(false, BottomButtonType::ALL);
  _model->Reflection();
  // The member is emptied before the action runs. SendNext may store a new action through Command
  // when the request fails, and clearing afterwards could wipe that out.
  std::exchange(MoveNextAction, {})();
}

// On failure the callback goes back through Command with isDirect false: the bar comes on again
// and the request waits for another Confirm instead of repeating by itself.
void QuestStepView::SendNext(Action<int> callback) {
  const UserDataManager& player = UserDataManager::Inst();
  // Copied now, so the callback is told the step that was sent even if the selection changes
  // before the reply.
  const int stepID = _selectStepID;
  APIManager::Inst()
      .SendQuestNextApi(QuestProgress::Get().quest_id, stepID, player.GetPartyStatusJson(), player.GetItemLogJson())
      .Then(this,
            [callback, stepID](const Json& reply) {
              QuestProgress::Replace(reply);
              MVPManager::Inst().IsUpdateAP = true;
              callback(stepID);
            })
      .Otherwise(this, [this, callback] { Command(callback, false); });
}

// Items

void QuestStepView::Command_Item(Action<> selectCharacterCallback) {
  _bottom.itemButton->SetOnClick(this, [this, selectCharacterCallback] { ToggleItemWindow(selectCharacterCallback); });
}

void QuestStepView::ToggleItemWindow(Action<> selectCharacterCallback) {
  if (bottomCommand == BottomCommand::Item) {
    ResetWindow();
    return PlayerItemViewDisable();
  }
  bottomCommand = BottomCommand::Item;
  questCharaSelectBase->CloseVerticalAllWindow();
  questCharaSelectBase->ClosePopupStatus();
  OpenItemWindow(std::move(selectCharacterCallback));
}

void QuestStepView::OpenItemWindow(Action<> selectCharaAction) {
  questCharaSelectBase->OpenVerticalAllWindow();
  DeselectAll();
  questCharaSelectBase->SetGuestCharacterCollisionAll(true);
  ButtonEnable(true, BottomButtonType::ITEM);
  _itemSelectWindow->SetActive(true);
  _itemSelectWindow->OpenWindow(false, _model->_itemDic, {this, [this, selectCharaAction](bool isChosen) {
                                                            OnItemPicked(isChosen, selectCharaAction);
                                                          }});
}

void QuestStepView::OnItemPicked(bool isChosen, const Action<>& selectCharaAction) {
  // Drops the characters selected so far, so that they do not carry over to the item picked now.
  DeselectAll();
  questCharaSelectBase->SetSelectBlackCover(!isChosen);
  questCharaSelectBase->SetItemTarget(GetUseItemData());
  questCharaSelectBase->SelectInStep(selectCharaAction);
}

int QuestStepView::GetUseItemData() { return _itemSelectWindow->UseItem(); }

std::vector<int> QuestStepView::GetSelectCharacter() const {
  std::vector<int> members = questCharaSelectBase->GetSelectMainCharacter();
  for (const int member : questCharaSelectBase->GetSelectSubCharacter()) members.push_back(member);
  return members;
}

// Leaves bottomCommand as it is, which is why ToggleItemWindow and Confirm call ResetWindow as
// well.
void QuestStepView::PlayerItemViewDisable() {
  _itemSelectWindow->CloseWindow();
  questCharaSelectBase->ClearGrayOut();
  questCharaSelectBase->SetRemoveCharacterButton();
  questCharaSelectBase->CloseVerticalAllWindow();
  questCharaSelectBase->ClosePopupStatus();
}

// The party panel

void QuestStepView::InitPartyStatus() {
  questCharaSelectBase->Init({_model, &QuestStepModel::MemberSort}, _model->Members(PartySlot::MAIN),
                             _model->Members(PartySlot::SUB));
  UpdateCharacterAction(true);
  UpdateCharacterAction(false);
}

void QuestStepView::UpdateCharacterAction(bool isMainChara) {
  // With the bar at ALL the condition is false, so all four buttons go off. At ITEM or PARTY the
  // current set is applied again.
  const Action<> onOpen(this, [this] {
    ButtonEnable(_bottom.oldBottomButtonType != BottomButtonType::ALL, _bottom.oldBottomButtonType);
  });
  // With the bar at ALL, the buttons come back if an action is waiting in MoveNextAction. Without
  // one, as after Confirm, they stay off.
  const Action<> onClose(this, [this] {
    questCharaSelectBase->ClosePopupStatus();
    ButtonEnable(static_cast<bool>(MoveNextAction), _bottom.oldBottomButtonType);
  });
  const Roster members = _model->Members(isMainChara ? PartySlot::MAIN : PartySlot::SUB);
  questCharaSelectBase->SetSearchAction(members, isMainChara, true, onOpen, onClose);
}

void QuestStepView::ToggleParty() {
  if (bottomCommand == BottomCommand::Party) return ResetWindow();
  bottomCommand = BottomCommand::Party;
  // Has to come before the calls below: it closes the vertical windows and sets the remove button,
  // which could undo them.
  PlayerItemViewDisable();
  questCharaSelectBase->OpenVerticalSubWindow();
  questCharaSelectBase->SetPartyChangeCharacterButton();
  ButtonEnable(true, BottomButtonType::PARTY);
}

void QuestStepView::ResetWindow() {
  bottomCommand = BottomCommand::None;
  DeselectAll();
  questCharaSelectBase->SetRemoveCharacterButton();
  CloseSubWindow();
  ButtonEnable(true, BottomButtonType::ALL);
  questCharaSelectBase->ClosePopupStatus();
}

void QuestStepView::CloseSubWindow() { questCharaSelectBase->CloseVerticalSubWindow(); }

void QuestStepView::DeselectAll() {
  questCharaSelectBase->SetMainSelectcharacterAll(false, true);
  questCharaSelectBase->SetSubSelectcharacterAll(false, true);
}

}  // namespace VL
