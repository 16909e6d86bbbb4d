/*
 * Shows memory stone quests as banners on two tabs, one for stones and one for pieces. SetData
 * builds both sets into the same scroll content, and SelectTab then shows one set and hides the
 * other. A tap on a banner opens the quest selection for that stone's chapter with the matching
 * type.
 */
#include "quest/menu/stone/QuestMemoryStoneTopView.h"

#include "app/screen/MVPManager.h"
#include "engine/Ui.h"
#include "engine/input/Button.h"
#include "engine/input/ScrollView.h"
#include "engine/text/Text.h"
#include "master/records/QuestRecords.h"
#include "quest/menu/PartsQuestRestart.h"
#include "quest/menu/QuestMenu.h"
#include "quest/menu/stone/PartsQuestMemoryStoneTopBanner.h"
#include "ui/PopupHelpWindow.h"
#include "ui/tabs/TabData.h"

namespace VL {
namespace {

// The help button passes true; the automatic opening for a player who has not read the page passes
// false.
void OpenHelp(bool canClose) {
  PopupHelpWindow::Open(TUTORIAL_PAGE::MEMORY_STONE, "メモリーストーンの使い方", canClose);
}

}  // namespace

void QuestMemoryStoneTopView::Bind(Binder& children) {
  children(_titleText, "plate/label")(_mainView, "list")(_questRestartButton, "restartButton");
  children(_stoneTab, "stoneTab")(_pieceTab, "pieceTab");
  children.Get<Button>("helpButton").OnClick(this, [] { OpenHelp(true); });
}

void QuestMemoryStoneTopView::SetData(const QuestMemoryStoneTopModel& model) {
  if (!PopupHelpWindow::IsAlreadyRead(TUTORIAL_PAGE::MEMORY_STONE)) OpenHelp(false);
  CreateBanners(_stoneBannerList, model._stoneQuestDataList, QuestMenu::WITH_STONE);
  CreateBanners(_pieceBannerList, model._pieceQuestDataList, QuestMenu::WITH_PIECE);
  _questRestartButton->Refresh();
  _stoneTab->Init(0, {this, [this] { SelectTab(false); }});
  _pieceTab->Init(0, {this, [this] { SelectTab(true); }});
  // Comes last, since it needs both banner sets and both tabs in place. A type other than
  // WITH_PIECE, including 0, opens the stone tab.
  SelectTab(model._memory_stone_type == QuestMenu::WITH_PIECE);
}

void QuestMemoryStoneTopView::CreateBanners(Banners& banners, const QuestMemoryStoneTopModel::Stones& stones,
                                            int memoryStoneType) {
  banners.Reset();
  for (const StructQuestMemoryStone* stone : stones) {
    // Captures the record's pointer, not the record, so the record must last as long as the banner
    // can be tapped.
    const Action<> enter(this, [stone, memoryStoneType] {
      MVPManager::Inst().CallQuestSelect(ToInt(EContentClass::MEMORY_STONE), stone->quest_chapter_id, memoryStoneType);
    });
    banners.Next(_mainView->Content()).Init(*stone, memoryStoneType == QuestMenu::WITH_PIECE, enter);
  }
}

void QuestMemoryStoneTopView::SelectTab(bool isPiece) {
  _titleText->SetText(isPiece ? "PIECE" : "STONE");
  _stoneTab->SetTabSelect(!isPiece);
  _pieceTab->SetTabSelect(isPiece);
  _stoneBannerList.SetShown(!isPiece);
  _pieceBannerList.SetShown(isPiece);
  // Both sets share one scroll view, so the offset reached on one tab would otherwise carry over
  // to the other.
  _mainView->ScrollToTop();
}

}  // namespace VL
