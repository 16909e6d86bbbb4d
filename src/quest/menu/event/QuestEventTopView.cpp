/*
 * Builds the event screen's banners and switches between its three tabs. SetData fills all three
 * lists at once, and SelectTab afterwards only shows and hides what is there, so changing tabs
 * creates nothing. Each banner carries an action from Entering, which opens the quest selection
 * for its chapter. The character and request banners share one scroll view, and SelectTab decides
 * which of the two is seen in it.
 */
#include "quest/menu/event/QuestEventTopView.h"

#include "app/screen/BPresenter.h"
#include "app/screen/MVPManager.h"
#include "assets/FullSizeImagePoolLoader.h"
#include "engine/Ui.h"
#include "engine/input/ScrollView.h"
#include "engine/text/Text.h"
#include "master/records/QuestRecords.h"
#include "quest/menu/PartsQuestRestart.h"
#include "quest/menu/QuestMenu.h"
#include "quest/menu/event/PartsQuestEventTopCharaBanner.h"
#include "quest/menu/event/PartsQuestEventTopEventBanner.h"
#include "quest/menu/event/PartsQuestEventTopRequestBanner.h"
#include "ui/tabs/TabData.h"

namespace VL {
namespace {

using TabType = QuestEventTopView::TabType;

constexpr const char* TAB_TITLES[] = {"EVENT", "CHARACTER", "REQUEST"};

// The default covers the special and collaboration classes, which are listed on the event tab, and
// also a number that names no class.
TabType TabOf(EContentClass contentClass) {
  switch (contentClass) {
    case EContentClass::STORY: return TabType::Chara;
    case EContentClass::REQUEST: return TabType::Request;
    default: return TabType::Event;
  }
}

}  // namespace

void QuestEventTopView::Bind(Binder& children) {
  children(_titleText, "plate/label")(_eventMainView, "eventList")(_otherMainView, "otherList")(_mainBanner,
                                                                                                "mainBanner");
  children(_tabs[0], "eventTab")(_tabs[1], "characterTab")(_tabs[2], "requestTab")(_questRestartButton,
                                                                                   "restartButton");
}

void QuestEventTopView::SetData(const QuestEventTopModel& model) {
  CreateEventQuest(model._eventList);
  CleateCharaQuest(model._storyList);
  CreateRequestQuest(model._requestList);
  // `i` is captured by value, so each tab keeps its own index: the second tab passes 1, which is
  // `TabType::Chara`.
  for (size_t i = 0; i < _tabs.size(); ++i)
    _tabs[i]->Init(0, {this, [this, i] { SelectTab(static_cast<TabType>(i)); }});
  _questRestartButton->Refresh();
  // This comes last because it hides the banners made above that belong to the other tabs.
  SelectTab(TabOf(model.defaultClassID));
}

void QuestEventTopView::CreateEventQuest(const Chapters& eventList) {
  _eventBannerList.Reset();
  // Without any open event the head banner has nothing to show, as the loop below would never fill
  // it.
  _mainBanner->SetActive(!eventList.empty());
  for (const StructQuest* quest : eventList) {
    // Comparing addresses is enough to find the head, because the model puts no quest into this
    // list twice.
    if (quest == eventList.front()) {
      FillEventBanner(*_mainBanner, *quest, static_cast<EContentClass>(quest->content_class_id));
    } else {
      FillEventBanner(_eventBannerList.Next(_eventMainView->Content()), *quest, EContentClass::EVENT);
    }
  }
}

void QuestEventTopView::FillEventBanner(PartsQuestEventTopEventBanner& banner, const StructQuest& quest,
                                        EContentClass enterAs) {
  banner.Init(quest, Entering(quest, enterAs));
  // The screen's own loader goes on while another tab hides the banner.
  banner.LoadImage(quest, _presenter->GetNode().GetOrAddComponent<FullSizeImagePoolLoader>());
}

void QuestEventTopView::CleateCharaQuest(const Chapters& storyList) {
  _charaBannerList.Reset();
  for (const StructQuest* quest : storyList) {
    _charaBannerList.Next(_otherMainView->Content())
        .Init(*quest, QuestMenu::ChapterName(*quest), Entering(*quest, EContentClass::STORY));
  }
}

void QuestEventTopView::CreateRequestQuest(const Chapters& requestList) {
  _requestBannerList.Reset();
  for (const StructQuest* quest : requestList) {
    _requestBannerList.Next(_otherMainView->Content()).Init(*quest, Entering(*quest, EContentClass::REQUEST));
  }
}

Action<> QuestEventTopView::Entering(const StructQuest& quest, EContentClass enterAs) {
  // The chapter id is copied, so the action does not depend on the quest reference after this call
  // returns.
  return {this, [enterAs, chapterID = quest.quest_chapter_id] {
            MVPManager::Inst().CallQuestSelect(ToInt(enterAs), chapterID);
          }};
}

void QuestEventTopView::SelectTab(TabType tabType) {
  const auto selected = static_cast<size_t>(tabType);
  _titleText->SetText(TAB_TITLES[selected]);
  for (size_t i = 0; i < _tabs.size(); ++i) _tabs[i]->SetTabSelect(i == selected);
  _eventMainView->SetActive(tabType == TabType::Event);
  // Two tabs use this view, so it is hidden only for the event tab. The pools below choose whose
  // banners appear in it.
  _otherMainView->SetActive(tabType != TabType::Event);
  _charaBannerList.SetShown(tabType == TabType::Chara);
  _requestBannerList.SetShown(tabType == TabType::Request);
  // The character and request tabs share this scroll position, so one would otherwise open
  // wherever the other had been left.
  _otherMainView->ScrollToTop();
}

}  // namespace VL
