#pragma once

#include <string>
#include <vector>

#include "app/screen/BView.h"
#include "engine/core/Math.h"
#include "quest/PartsPool.h"

namespace VL {

class LineTree;
class PartsAchievementButton;
class PartsAct;
class PartsActInfo;
class PartsChapterList;
class PartsQuestRestart;
class QuestSelectModel;
class ScrollView;
class Text;
struct StructQuestChapter;

/// The map of one chapter: its acts, the lines between them, and the marks of what is new and what is selected.
class QuestSelectView : public BView {
 public:
  void Bind(Binder& children) override;
  void SetData(const QuestSelectModel& model);
  /// Destroys the act information panel, which lies on the popups' canvas.
  void ResetView();

 private:
  void ShowHeadings(const QuestSelectModel& model);
  void CreateActParts(const QuestSelectModel& model, const StructQuestChapter& chapter);
  std::vector<std::string> CreateLinesFrom(const StructQuestChapter& chapter);
  Task RevealClearedAct(Ref<PartsAct> act, int row, bool isFocus, std::vector<std::string> lines);
  void ScrollToAct(int focusQuestID);
  void OnTapAct(const StructQuestChapter& chapter, int memoryStoneType);
  void SetNewIcon(Vec2 markPos);
  Task BobNewIcon(float restY);
  void ToggleAchievement();
  void ShowAchievement(bool isOn);

  Ref<Node> _numberBadge;
  Ref<Text> _number;
  Ref<Text> _title;
  Ref<Text> _questTypeText;
  Ref<ScrollView> _scroll;
  Ref<LineTree> _lineTree;
  Ref<Node> _actMap;
  Ref<Node> _selectShadow;
  Ref<Node> _select;
  Ref<Node> _newIcon;
  Ref<PartsChapterList> _chapter;
  Ref<PartsQuestRestart> _questRestartButton;
  Ref<PartsAchievementButton> _achivementButton;

  PartsPool<PartsAct> _partsActList{"PartsAct"};
  Ref<PartsActInfo> _partsActInfo;
  TaskHandle _coNewIconAnimation;
  int _chapterID = 0;
  bool _hasRates = false;
  bool _isAchiveOn = false;
};

}  // namespace VL
