// The steps' popups, and the two ways in which a quest ends: its result and retiring.

#include "app/PopupTransition.h"
#include "app/screen/MVPManager.h"
#include "assets/AssetManager.h"
#include "base/Log.h"
#include "boot/FoxManager.h"
#include "master/DBManager.h"
#include "net/APIManager.h"
#include "player/UserDataManager.h"
#include "quest/step/PopupActResult.h"
#include "quest/step/PopupActResultParam.h"
#include "quest/step/PopupEncountEnemy.h"
#include "quest/step/PopupQuestDrop.h"
#include "quest/step/PopupQuestRetire.h"
#include "quest/step/QuestProgress.h"
#include "quest/step/QuestStepModel.h"
#include "quest/step/QuestStepView.h"

namespace VL {
namespace {

/// The `tutorial_scene` from the end of the tutorial quest until the download that follows it.
constexpr int TUTORIAL_PLAYED = 2;
constexpr int SE_RETIRE = 2037;

int TutorialScene() { return UserDataManager::Inst()._user_status->tutorial_scene; }

// Takes what the popup shows out of the progress before CreateResultWindow clears it.
PopupActResultParam ResultOf(int questID, const API::user_quest_progress& progress) {
  PopupActResultParam result(questID);
  for (const auto& drop : progress.drop_list) result.AddRewardItem(drop.resource_type, drop.resource_id, drop.amount);
  result.AddDel(progress.total_money);
  return result;
}

}  // namespace

// A tutorial_scene of 2 does not count yet; the retire button opens up from 3.
bool QuestStepView::IsTutorialDone() { return TutorialScene() > TUTORIAL_PLAYED; }

// Without rewards the callback runs at once and no popup is made, so the caller goes on either
// way.
void QuestStepView::CallItemPopup(const std::vector<API::user_quest_progress::Reward>& rewards, Action<> callback) {
  if (rewards.empty()) return callback();
  const Ref<PopupQuestDrop> popup = PopupQuestDrop::Create();
  popup->Init(rewards, std::move(callback));
  popup->CallOpenPopup();
}

void QuestStepView::CallEnemyPopup(Action<int> callback) {
  LogError("CallEnemyPopup");
  _popupEncountEnemy->SetCloseCB(std::move(callback));
  _popupEncountEnemy->CallOpenPopup();
}

void QuestStepView::CreateResultWindow(int contentID, int questID, bool isFirst) {
  if (const StructQuest* quest = DBManager::Inst().GetQuest_ID(questID)) {
    // Copied because the progress is cleared at the end of this method, while `leave` runs later,
    // by way of QuestActEnd.
    const int stoneType = QuestProgress::Get().memory_stone_type;
    const Action<> leave(this, [=, this] { LeaveAfterResult(contentID, questID, isFirst, stoneType); });
    const Ref<PopupActResult> popup = PopupActResult::Create();
    popup->Init(QuestProgress::TitleOf(*quest), ResultOf(questID, QuestProgress::Get()),
                PopupBaseFullScreen::WINDOW_TYPE::FadeIN, {this, [this, leave] { _model->QuestActEnd(leave); }});
    popup->CallOpenPopup();
  } else {
    MVPManager::Inst().ChangeView(TransitionType::FadeMask, EUINames::UIQuestTop);
  }
  // Reached for an unknown quest too. It has to stay below the popup's Init, whose arguments are
  // read from the progress.
  UserDataManager::Inst().UserQuestProgressClear();
}

// With tutorial_scene at 2 the player goes on to the download, and the clear is neither counted
// nor passed to CallQuestBack.
void QuestStepView::LeaveAfterResult(int contentID, int questID, bool isFirst, int memoryStoneType) {
  if (TutorialScene() == TUTORIAL_PLAYED) {
    FoxManager::CallEndTutorial();
    return MVPManager::Inst().ChangeView(TransitionType::AddOn, EUINames::UIDownload, DownloadContext{"UIMypage"});
  }
  PopupTransition::Inst().FadeIn();
  UserDataManager::Inst().AddClearQuestClearCountData(questID);
  MVPManager::Inst().CallQuestBack(contentID, questID, isFirst, memoryStoneType);
}

void QuestStepView::AskToRetire() {
  // Both calls are needed: ResetWindow sets the command back to None but does not close the item
  // window, which PlayerItemViewDisable does.
  ResetWindow();
  PlayerItemViewDisable();
  const Ref<PopupQuestRetire> popup = PopupQuestRetire::Create();
  popup->Init({this, &QuestStepView::Retire});
  popup->CallOpenPopup();
}

// The progress is cleared and the screen left in the handler of the reply, so until the server has
// answered the quest stays as it was.
void QuestStepView::Retire() {
  APIManager::Inst().SendQuestRetireApi(_model->_questID).Then(this, [this] {
    // Read first, because the next line clears the progress it comes from.
    const int stoneType = QuestProgress::Get().memory_stone_type;
    UserDataManager::Inst().UserQuestProgressClear();
    AssetManager::Inst().LoadPlaySE(SE_RETIRE);
    MVPManager::Inst().CallQuestBack(_model->_contentID, _model->_questID, false, stoneType);
  });
}

}  // namespace VL
