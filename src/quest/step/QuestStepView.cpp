// The top bar and the map.

#include "quest/step/QuestStepView.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/screen/MVPManager.h"
#include "battle/command/PartsQuestItemSelectWindow.h"
#include "battle/party/QuestCharaSelectBase.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/input/ScrollView.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "master/DBManager.h"
#include "master/records/QuestRecords.h"
#include "quest/step/LineTree.h"
#include "quest/step/MapPositionParam.h"
#include "quest/step/PartsStep.h"
#include "quest/step/PopupEncountEnemy.h"
#include "quest/step/PopupQuestReward.h"
#include "quest/step/QuestProgress.h"
#include "quest/step/QuestStepModel.h"
#include "ui/EffectButton.h"
#include "ui/PartsCharacter.h"

namespace VL {
namespace {

constexpr float SCROLL_TIME = 0.2f;

// The pointer to member picks the axis, x or y. It starts from 1, so a map without steps still
// gives a usable divisor for scrolling.
int Greatest(int StructQuestActMap::* coordinate, int mapID) {
  int greatest = 1;
  for (const StructQuestActMap* step : DBManager::Inst().GetQuestActMap_MapID(mapID)) {
    greatest = std::max(greatest, step->*coordinate);
  }
  return greatest;
}

bool IsSavePoint(int questID, int stepID) {
  // Exactly one record has to match; with none or several the step does not count as a save point.
  const auto acts = DBManager::Inst().Where<DBNames::m_quest_act>(
      {{&StructQuestAct::quest_id, questID}, {&StructQuestAct::step_id, stepID}});
  return acts.size() == 1 && acts.front()->save_point != 0;
}

}  // namespace

void QuestStepView::Bind(Binder& children) {
  children(_mainView.mainViewScroll, "map")(_mainView.backGround, "background");
  children(_mainView.stepBase, "stepBase")(_mainView.lineTree, "lines");
  children(_top.homeButton, "homeButton")(_top.rewardButton, "rewardButton")(_top.rewardText, "rewardCount/label");
  children(_top.numberText, "sideText")(_top.titleText, "titleText");
  children(_bottom.itemButton, "itemButton")(_bottom.partyButton, "partyButton");
  children(_bottom.nextButton, "goButton")(_bottom.retireButton, "retireButton");
  children(questCharaSelectBase, "party")(_itemSelectWindowBase, "itemWindowBase");
}

void QuestStepView::Init(BPresenter& presenter) {
  BView::Init(presenter);
  // The window is built on the base node that Bind has found, so Bind has to come first.
  _itemSelectWindow = PartsQuestItemSelectWindow::Create(*_itemSelectWindowBase);
  _top.homeButton->OnClick(this, [] { MVPManager::Inst().ChangeView(EUINames::UIMypage); });
  // The popup is made in SetData, so this button depends on SetData having run before it is
  // pressed.
  _top.rewardButton->OnClick(this, [this] { _popupQuestReward->CallOpenPopup(); });
  _bottom.retireButton->OnClick(this, &QuestStepView::AskToRetire);
  _bottom.partyButton->OnClick(this, &QuestStepView::ToggleParty);
  _bottom.nextButton->OnClick(this, &QuestStepView::Confirm);
}

// The order matters: the model comes first because the rest reads it, and the pins come before the
// figure, which is placed on one of them.
void QuestStepView::SetData(QuestStepModel& model) {
  _model = model;
  bottomCommand = BottomCommand::None;
  // While this is empty a tap on a pin does nothing, so the map cannot be used to move before a
  // command is awaited.
  MoveNextAction = {};

  _popupEncountEnemy = PopupEncountEnemy::Create();
  _popupEncountEnemy->Init();
  _popupEncountEnemy->SetSlideText("敵と遭遇しました！", "戦闘準備はよろしいですか？");
  _popupQuestReward = PopupQuestReward::Create();
  _popupQuestReward->Init();

  _top.homeButton->SetInteractable(IsTutorialDone());
  ShowTitle();
  PlacePins();
  DrawLines();
  ResetBackground();
  PlaceFigure();
  FrameMap();
  // The buttons stay off until RouteOn enables them.
  ButtonEnable(false, BottomButtonType::ALL);
}

void QuestStepView::ShowTitle() {
  const StructQuest* quest = DBManager::Inst().GetQuest_ID(_model->_questID);
  if (!quest) return;
  // Side 0 means no label. Otherwise the number becomes a letter, so 1 gives "-sideA-" and 3 gives
  // "-sideC-".
  _top.numberText->SetText(quest->side_no == 0 ? "" : fmt::format("-side{:c}-", 'A' + quest->side_no - 1));
  _top.numberText->SetActive(quest->side_no != 0);
  _top.titleText->SetText(QuestProgress::TitleOf(*quest));
}

void QuestStepView::PlacePins() {
  for (const auto& step : QuestProgress::Get().step_info) {
    const int stepID = step.step_id;
    const QuestStepMapParam* node = _model->_questStepMapParam.GetQuestStepMapParam(stepID);
    // A step that the tree does not hold gets no pin, so code that looks a pin up with `at` must
    // not ask for it.
    if (!node) continue;
    Ref<PartsStep>& pin = _partsStepDic[stepID];
    // Made only when the entry is still empty; a pin that already exists is set up again in place.
    if (!pin) pin = Instantiate<PartsStep>("PartsStep", *_mainView.stepBase);
    pin->GetNode().SetName(fmt::format("step{}", stepID));
    // The goal is an enemy step with no successors in the record.
    const bool isGoal = step.id == EQuestType::ENEMY && !step.next_step_id;
    // A tap takes the same path as the next button, only with this step chosen in place of the
    // default. The id is captured by value because the callback outlives the loop.
    const Action<> goThere(this, [this, stepID] {
      if (!MoveNextAction) return;
      _selectStepID = stepID;
      Confirm();
    });
    pin->Init(node->_now->x, node->_now->y, step.id, step.is_first, QuestProgress::IsOnRoute(stepID), isGoal,
              IsSavePoint(_model->_questID, stepID), goThere);
    pin->UpdateMarkIcon(false);
  }
}

void QuestStepView::DrawLines() {
  LineTree& lines = *_mainView.lineTree;
  lines.Init(LineTree::LineType::QUEST_STEP);
  lines.CreateStepLines(_model->_questStepMapParam, false);
  // Or the party would come back from a battle to find a padlock on the way that it took.
  const std::vector<int>& route = QuestProgress::Get().route;
  for (size_t i = 1; i < route.size(); ++i) {
    lines.SetState(LineTree::CreateID(route[i - 1], route[i]), LineTree::State::NORMAL);
  }
}

void QuestStepView::PlaceFigure() {
  if (_character) _character->DestroyNode();
  const StructQuest* quest = DBManager::Inst().GetQuest_ID(_model->_questID);
  _character = PartsCharacter::Create(*_mainView.stepBase, PartsCharacter::SkeletonType::Character,
                                      quest ? quest->token_illust_id : 0);
  _character->SetMode("WAIT");
  _character->SetShadowDisable();
  // `at` throws if the entry step has no pin, so PlacePins must have made one.
  _character->GetNode().SetWorldPosition(_partsStepDic.at(_model->_stepID)->GetStepBasePosition());
}

void QuestStepView::ResetBackground() {
  const StructQuest* quest = DBManager::Inst().GetQuest_ID(_model->_questID);
  const StructQuestAct* act = _model->FindAct(_model->_stepID);
  // The first value that is not 0 wins: the scene's background, then that of the step on which the
  // screen was entered, then the quest's. With 0, 0 and 14, picture 14 is loaded.
  int background = QuestProgress::Get().scenario_background;
  if (background == 0 && act) background = act->background;
  if (background == 0 && quest) background = quest->act_bg;
  _mainView.backGround->SetSprite(AssetManager::LoadSprite(fmt::format("Textures/bg/Scenario/{}", background)));
}

void QuestStepView::FrameMap() {
  using namespace MapPositionParam;
  // One column more than the greatest x. If that is 7, the content is 8 steps wide, and a party in
  // column 3 scrolls to (3 - 1) / 8 = 0.25. The float type keeps this division from being cut to a
  // whole number.
  const float columns = Greatest(&StructQuestActMap::x, _model->_mapID) + 1;
  _mainView.mainViewScroll->Content().SetWidth(columns * StepDistance.x);
  ScrollTo((ColumnOf(_model->_stepID) - 1) / columns);
  // The rows are centred, so that a short map lies on the ground of its background and not in the sky.
  const int lastRow = Greatest(&StructQuestActMap::y, _model->_mapID);
  // Moves the midpoint of the first and last rows to 0. With rows at 0 and -200 the base is set to
  // 100.
  _mainView.stepBase->SetY(-(GetStepVector2Pos(1, 1).y + GetStepVector2Pos(1, lastRow).y) / 2);
}

int QuestStepView::ColumnOf(int stepID) const {
  const QuestStepMapParam* node = _model->_questStepMapParam.GetQuestStepMapParam(stepID);
  // A step that is not in the tree counts as lying in the first column.
  return node ? node->_now->x : 1;
}

void QuestStepView::ScrollTo(float position) {
  // Ends a scroll that is still running, so that two tweens do not pull at the same position.
  Tween::Kill(_mainView.mainViewScroll);
  Tween::Scroll(_mainView.mainViewScroll, Axis::X, position, SCROLL_TIME);
}

void QuestStepView::RouteOn(const QuestStepMapParam& root, int stepID) {
  bottomCommand = BottomCommand::None;
  ButtonEnable(true, BottomButtonType::ALL);
  // Stays like this if no successor is open and no scene has chosen a step, and the choice then
  // means the end of the act.
  _selectStepID = END_OF_ACT;
  if (const QuestStepMapParam* node = root.GetQuestStepMapParam(stepID)) {
    for (const QuestStepMapParam& next : node->_next) {
      const auto state = next._isLock ? LineTree::State::LOCK : LineTree::State::NORMAL;
      _mainView.lineTree->SetState(LineTree::CreateID(stepID, next.StepID()), state);
      // Only the first open successor is taken. With 4 locked and 5 and 6 open, the default is 5.
      if (!next._isLock && _selectStepID == END_OF_ACT) _selectStepID = next.StepID();
    }
  }
  // Comes after the loop so that a choice made in a scene overrides the default.
  if (const int* chosen = QuestProgress::Get().scenario_select_step_ids.Find(stepID)) _selectStepID = *chosen;
}

// A pin is marked only if the record names it as a successor, the tree holds it, and it is
// unlocked. The others are cleared in the same pass, so marks from an earlier step do not linger.
void QuestStepView::UpdateNextMarkIcon(int stepID) {
  const auto* step = QuestProgress::FindStep(stepID);
  const bool leadsOn = step && step->next_step_id;
  if (leadsOn) UpadateMapIcon(stepID);
  for (const auto& [id, pin] : _partsStepDic) {
    const QuestStepMapParam* node = _model->_questStepMapParam.GetQuestStepMapParam(id);
    pin->UpdateMarkIcon(leadsOn && step->next_step_id->contains(id) && node && !node->_isLock);
  }
}

// Reads the step from the current record, so after a server reply it has to run once the record
// has been replaced. A step that the record does not hold leaves the pins alone; one that it does
// hold must have a pin.
void QuestStepView::UpadateMapIcon(int stepID) {
  const auto* step = QuestProgress::FindStep(stepID);
  if (step) _partsStepDic.at(stepID)->SetIcon(step->id, step->is_first, QuestProgress::IsOnRoute(stepID));
}

// Takes real steps only. The presenter turns END_OF_ACT away beforehand, since it has no pin and
// `at` would throw.
void QuestStepView::Move(int next_step_id) {
  _mainView.mainViewScroll->StopMovement();
  // The cast avoids whole-number division: column 2 of 5 scrolls to 0.4 and not to 0.
  ScrollTo(static_cast<float>(ColumnOf(next_step_id)) / Greatest(&StructQuestActMap::x, _model->_mapID));
  for (const auto& [id, pin] : _partsStepDic) pin->UpdateMarkIcon(false);
  // Local positions can be copied across because the figure and the pins were both created on
  // `stepBase`.
  _character->GetNode().SetLocalPosition(_partsStepDic.at(next_step_id)->GetNode().LocalPosition());
  _character->SetMode("WAIT");
}

// The count and the popup are filled from the same list, so they agree. SetData must have run,
// since it creates the popup.
void QuestStepView::UpdateDropList() {
  const auto& drops = QuestProgress::Get().drop_list;
  _top.rewardText->SetText(std::to_string(drops.size()));
  _popupQuestReward->UpdateItems(drops);
}

}  // namespace VL
