/*
 * Holds the widgets of the three-tab event screen. The event tab has a scroll view of its own and
 * a separate banner for its first chapter, while the other two tabs fill a common view from
 * separate pools.
 */
#pragma once

#include <array>

#include "app/screen/BView.h"
#include "quest/PartsPool.h"
#include "quest/menu/event/QuestEventTopModel.h"

namespace VL {

class PartsQuestEventTopCharaBanner;
class PartsQuestEventTopEventBanner;
class PartsQuestEventTopRequestBanner;
class PartsQuestRestart;
class ScrollView;
class TabData;
class Text;

/// The banners of the open event, character and request chapters, on three tabs.
class QuestEventTopView : public BView {
 public:
  // The values index `_tabs` and the title table, so their order has to match both the table and
  // the order in which Bind fills the tabs.
  enum class TabType { Event, Chara, Request };

  void Bind(Binder& children) override;
  void SetData(const QuestEventTopModel& model);

 private:
  using Chapters = QuestEventTopModel::Chapters;

  void CreateEventQuest(const Chapters& eventList);
  void CleateCharaQuest(const Chapters& storyList);
  void CreateRequestQuest(const Chapters& requestList);
  void FillEventBanner(PartsQuestEventTopEventBanner& banner, const StructQuest& quest, EContentClass enterAs);
  Action<> Entering(const StructQuest& quest, EContentClass enterAs);
  void SelectTab(TabType tabType);

  Ref<Text> _titleText;
  Ref<ScrollView> _eventMainView;
  Ref<ScrollView> _otherMainView;
  Ref<PartsQuestEventTopEventBanner> _mainBanner;
  Ref<PartsQuestRestart> _questRestartButton;
  /// By `TabType`.
  std::array<Ref<TabData>, 3> _tabs;
  // The first event goes to `_mainBanner` instead, so five open events take four banners from
  // here.
  PartsPool<PartsQuestEventTopEventBanner> _eventBannerList{"PartsQuestEventTopEventBanner"};
  PartsPool<PartsQuestEventTopCharaBanner> _charaBannerList{"PartsQuestEventTopCharaBanner"};
  PartsPool<PartsQuestEventTopRequestBanner> _requestBannerList{"PartsQuestEventTopRequestBanner"};
};

}  // namespace VL
