/*
 * Draws one chapter as a scrolling map of acts joined by lines, and opens the information panel
 * for an act that is tapped. SetData first stops the tasks and hides the marks left from an
 * earlier call, then takes acts from a pool and starts a delayed reveal for each cleared one,
 * together with the lines that lead out of it. The scroll position comes after the acts are
 * placed, because it is computed from them. Completion rates are fetched when the achievement
 * button first needs them and reused until the next SetData.
 */
#include "quest/menu/select/QuestSelectView.h"

#include "app/screen/MVPManager.h"
#include "assets/ResourceContents.h"
#include "base/DictionaryExtension.h"
#include "engine/Ui.h"
#include "engine/input/Button.h"
#include "engine/input/ScrollView.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "master/DBManager.h"
#include "net/APIManager.h"
#include "quest/ExStructQuestCondition.h"
#include "quest/menu/PartsQuestRestart.h"
#include "quest/menu/QuestMenu.h"
#include "quest/menu/select/ActRules.h"
#include "quest/menu/select/PartsAchievementButton.h"
#include "quest/menu/select/PartsAct.h"
#include "quest/menu/select/PartsActInfo.h"
#include "quest/menu/select/PartsChapterList.h"
#include "quest/menu/select/QuestSelectModel.h"
#include "quest/step/LineTree.h"
#include "quest/step/MapPositionParam.h"

namespace VL {
namespace {

constexpr float VIEW_HEIGHT = 916;
constexpr float BOTTOM_MARGIN = 120;
constexpr float REVEAL_DELAY_PER_ROW = 0.05f;
constexpr float REVEAL_DURATION = 0.4f;

/// By `EContentClass`.
constexpr std::string_view CLASS_LABELS[] = {"INVALID QUEST", "TUTORIAL QUEST", "MAIN QUEST",
                                             "SPECIAL QUEST", "REQUEST QUEST",  "CHARACTER",
                                             "MEMORY",        "EVENT QUEST",    "COLLABO QUEST"};

// Class 2 gives "MAIN QUEST"; a negative value or one past the table gives an empty label instead
// of reading outside it.
std::string_view ClassLabel(int contentClass) {
  return contentClass >= 0 && contentClass < std::ssize(CLASS_LABELS) ? CLASS_LABELS[contentClass] : "";
}

Vec2 ActPosition(const StructQuestChapter& act) { return MapPositionParam::GetActVector2Pos(act.x, act.y); }
Vec2 MarkPosition(const StructQuestChapter& act) { return MapPositionParam::GetActMarkPos(act.x, act.y); }

// The play lock is tested first, so it hides even an earlier clear. SELECT is kept for the quest
// cleared just now; an uncleared quest depends on its release condition.
PartsAct::ActType LookOf(int questID, int justClearedID) {
  using enum PartsAct::ActType;
  if (ActRules::IsPlayLock(questID)) return LOCK;
  if (QuestMenu::ClearCount(questID) > 0) return questID == justClearedID ? SELECT : CLEAR;
  return ExStructQuestCondition::IsConditionRelease(questID, false) ? RELEASE : LOCK;
}

}  // namespace

void QuestSelectView::Bind(Binder& children) {
  children(_numberBadge, "numberBadge")(_number, "number")(_title, "title")(_questTypeText, "questType");
  children(_scroll, "scroll")(_lineTree, "lineTree")(_actMap, "actMap")(_selectShadow, "selectShadow");
  children(_select, "select")(_newIcon, "newIcon")(_chapter, "chapterList")(_questRestartButton, "restartButton");
  children(_achivementButton, "achievementButton");
  children.Get<Button>("achievementButton").OnClick(this, &QuestSelectView::ToggleAchievement);
}

void QuestSelectView::SetData(const QuestSelectModel& model) {
  // Reveals still waiting from an earlier call hold pooled acts and old line keys, so they must
  // end before both are set up again.
  StopAllTasks();
  // Ends a stroke of the bobbing that may still be moving the icon.
  Tween::Kill(_newIcon);
  for (const Ref<Node>& mark : {_select, _selectShadow, _newIcon}) mark->SetActive(false);
  if (!_partsActInfo) _partsActInfo = Instantiate<PartsActInfo>("PartsActInfo", MVPManager::Inst().SubCanvas());
  _partsActInfo->Init();
  _lineTree->Init(LineTree::LineType::QUEST_SELECT);
  _lineTree->CallFadeLine(false);

  _chapterID = model._chapterID;
  ShowHeadings(model);
  // Hands the pooled acts back before the loop below takes them again through CreateActParts.
  _partsActList.Reset();
  bool hasClearedAct = false;
  for (const StructQuestChapter* chapter : DBManager::Inst().GetQuestChapter_ChapterID(_chapterID)) {
    if (ActRules::IsShown(chapter->quest_id)) CreateActParts(model, *chapter);
    // Counted for acts that are not shown as well, so the achievement button depends on the whole
    // chapter.
    hasClearedAct |= QuestMenu::ClearCount(chapter->quest_id) > 0;
  }
  ScrollToAct(model._focus_quest_id);

  _chapter->Init(model);
  _questRestartButton->Refresh();
  // The rates belong to the previous chapter data; clearing the flag makes the next press of the
  // button request them anew.
  _hasRates = false;
  ShowAchievement(false);
  _achivementButton->SetActive(hasClearedAct);
}

void QuestSelectView::ResetView() {
  // The exchange empties the member before the node goes, so a second call does nothing and the
  // next SetData creates a new panel.
  if (_partsActInfo) std::exchange(_partsActInfo, {})->DestroyNode();
}

void QuestSelectView::ShowHeadings(const QuestSelectModel& model) {
  const StructQuest* quest = model.ReferenceQuest();
  const StructQuestPart* part = quest ? DBManager::Inst().GetQuestPart_ChapterID(quest->quest_chapter_id) : nullptr;
  // A null quest leaves part null too, so testing part first also guards the access to quest.
  _numberBadge->SetActive(part && quest->content_class_id == EContentClass::MAIN);
  if (!part) {
    _title->SetText("");
    _questTypeText->SetText("");
    return;
  }
  // A memory stone quest entered with a piece is headed by the piece's item name; the others use
  // the chapter name.
  const bool isPiece =
      quest->content_class_id == EContentClass::MEMORY_STONE && model._memoryStoneType == QuestMenu::WITH_PIECE;
  _title->SetText(isPiece
                      ? ResourceContents::GetContentData(EItemCategory::MEMORY_STONE_PIECE, part->quest_chapter_id).name
                      : std::string(part->chapter_name));
  _questTypeText->SetText(ClassLabel(quest->content_class_id));
  _number->SetText(std::to_string(part->no));
}

void QuestSelectView::CreateActParts(const QuestSelectModel& model, const StructQuestChapter& chapter) {
  PartsAct& act = _partsActList.Next(*_actMap);
  // The tap handler keeps a reference to the chapter record, not to a copy, so the record has to
  // outlive the act's button.
  act.Init(chapter, {this, [this, &chapter, type = model._memoryStoneType] { OnTapAct(chapter, type); }});
  act.ChangeActImage(LookOf(chapter.quest_id, model._clear_quest_id));

  const bool isFocus = chapter.quest_id == model._focus_quest_id;
  const bool isClear = QuestMenu::ClearCount(chapter.quest_id) > 0;
  // Only placed here. The mark appears when the act's reveal runs, or on a tap if the act is not
  // cleared.
  if (isFocus) _select->SetPosition(MarkPosition(chapter));
  Tween::KillFade(act);
  act.GetNode().SetAlpha(isClear ? 0 : 1);
  if (isClear) {
    StartTask(RevealClearedAct(&act, chapter.y, isFocus, CreateLinesFrom(chapter)));
  } else {
    // One icon serves the whole map, so a later uncleared act takes it over from an earlier one.
    SetNewIcon(MarkPosition(chapter));
  }
}

// Lays a line from this act to each act it opens and returns the keys, with which RevealClearedAct
// fades the lines in later.
std::vector<std::string> QuestSelectView::CreateLinesFrom(const StructQuestChapter& chapter) {
  std::vector<std::string> keys;
  for (const StructQuestChapter* next : ActRules::OpenedBy(chapter)) {
    const std::string& key = keys.emplace_back(LineTree::CreateID(next->quest_id, chapter.quest_id));
    _lineTree->SetPositions(key, ActPosition(chapter), ActPosition(*next));
    _lineTree->SetState(key, LineTree::State::NORMAL);
    _lineTree->SetCanvasAlpha(key);
  }
  return keys;
}

// The task outlives the call that starts it, so the keys are taken by value.
Task QuestSelectView::RevealClearedAct(Ref<PartsAct> act, int row, bool isFocus, std::vector<std::string> lines) {
  // Rows appear one after another: row 0 waits 0.05 s and row 3 waits 0.2 s.
  co_await RealSeconds(static_cast<float>(row + 1) * REVEAL_DELAY_PER_ROW);
  Tween::Fade(Ref<Node>(&act->GetNode()), 1, REVEAL_DURATION);
  if (isFocus) _select->SetActive(true);
  for (const std::string& key : lines) _lineTree->CallFadeLine(key, true);
}

// Acts lie at negative y, so the lowest one sets the content height: at -1000 it is 120 + 1000 =
// 1120. A focused act at -600 gives an offset of -458 + 600 = 142, which puts it half a view
// height below the top. Without a focused act the offset is 1120 - 916 = 204, the bottom of the
// map.
void QuestSelectView::ScrollToAct(int focusQuestID) {
  float lowest = 0;
  std::optional<float> focusY;
  for (const Ref<PartsAct>& act : _partsActList.Used()) {
    const float y = act->GetNode().Position().y;
    lowest = std::min(lowest, y);
    if (act->QuestID() == focusQuestID) focusY = y;
  }
  const float height = BOTTOM_MARGIN - lowest;
  _scroll->StopMovement();
  _scroll->Content().SetHeight(height);
  _scroll->Content().SetY(focusY ? -VIEW_HEIGHT / 2 - *focusY : height - VIEW_HEIGHT);
}

void QuestSelectView::OnTapAct(const StructQuestChapter& chapter, int memoryStoneType) {
  _selectShadow->SetPosition(ActPosition(chapter));
  _selectShadow->SetActive(true);
  _select->SetPosition(MarkPosition(chapter));
  _select->SetActive(true);
  const int questID = chapter.quest_id;
  _partsActInfo->OpenWindow(questID, !ActRules::IsPlayLock(questID), QuestMenu::ClearCount(questID) == 0, questID,
                            memoryStoneType);
}

void QuestSelectView::SetNewIcon(Vec2 markPos) {
  _newIcon->SetPosition(markPos);
  _newIcon->SetActive(true);
  // An older bobbing task would keep pulling the icon to its former height.
  _coNewIconAnimation.Stop();
  _coNewIconAnimation = StartTask(BobNewIcon(markPos.y));
}

// Loops until the task is stopped. With restY 100 the icon pauses, rises to 105, then falls to 95,
// and it starts the next round from there.
Task QuestSelectView::BobNewIcon(float restY) {
  constexpr float REACH = 5, STROKE = 0.25f, PAUSE = 0.5f;
  while (true) {
    co_await Seconds(PAUSE);
    co_await Tween::MoveY(_newIcon, restY + REACH, STROKE).SetEase(Ease::OutSine);
    co_await Tween::MoveY(_newIcon, restY - REACH, STROKE).SetEase(Ease::InSine);
  }
}

void QuestSelectView::ToggleAchievement() {
  // Once the rates have arrived, a press only flips the display and sends no request.
  if (_hasRates) return ShowAchievement(!_isAchiveOn);
  APIManager::Inst().SendQuestChapterCompleteRateApi(_chapterID).Then(this, [this](const Json& reply) {
    std::map<int, int> rates;
    for (const Json& row : SafeLoad<JsonList>(reply, "complete_rate_list")) {
      rates[SafeLoad<int>(row, "quest_id")] = SafeLoad<int>(row, "complete_rate");
    }
    // An act missing from the reply gets 0, because the map's index operator inserts a zero for an
    // unknown key.
    for (const Ref<PartsAct>& act : _partsActList.Used()) act->SetAchievementRate(rates[act->QuestID()]);
    _hasRates = true;
    ShowAchievement(true);
  });
}

void QuestSelectView::ShowAchievement(bool isOn) {
  _isAchiveOn = isOn;
  _achivementButton->ChangeColor(isOn);
  for (const Ref<PartsAct>& act : _partsActList.Used()) act->SetAchivementActive(isOn);
}

}  // namespace VL
