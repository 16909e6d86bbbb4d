/*
 * Checks the pagers, the page index bar, the drag callbacks and the pool that shows long lists
 * with few cells. The widgets are built from markup and then dragged, scrolled or updated while
 * frames are stepped. The tests then read pages, positions and the indices of the cells that were
 * filled.
 */
#include <gmock/gmock.h>

#include "engine/markup/Templates.h"
#include "tests/support/TouchFixture.h"
#include "ui/EffectButton.h"
#include "ui/paging/PageScrollRect.h"
#include "ui/paging/PartsPageIndex.h"
#include "ui/scroll/ScrollObjectPool.h"
#include "ui/scroll/UIDragEventScrollRect.h"

namespace VL {
namespace {

using ScrollWidgetsTest = TouchFixture;

TEST_F(ScrollWidgetsTest, PagersWithNoPageOrOneSurviveEveryDrag) {
  for (const std::string kind : {"PageScrollRect", "PageScrollRectReuse", "PageImmediateScrollRect"}) {
    for (const char* pages : {"", R"(<node size="400"/>)"}) {
      auto& pager = Build<Pager>(R"(<pager size="400" kind=")" + kind + "\">" + pages + "</pager>");
      // Index 3 is out of range for a pager with no page or one, and must leave it on page 0.
      pager.SetPageIndex(3, true);
      Press();
      MoveBy({-150, 0}, 5);
      Release();
      StepSeconds(1);
      EXPECT_EQ(pager.GetPageNow(), 0) << kind;
      EXPECT_EQ(pager.Content().Position().x, 0) << kind;
    }
  }
}

TEST_F(ScrollWidgetsTest, AnEndlessPagerGetsItsFirstOrderBack) {
  auto& pager = Build<PageScrollRect>(R"(<pager size="400"><node id="p{i}" repeat="5" size="400"/></pager>)");
  pager.SaveSiblingOrderList();
  Press();
  MoveBy({60, 0}, 20);
  Release();
  // Dragging right from the first page wraps round to the last. For that p4 has been moved to the
  // front of the children, so child order and page number no longer agree until the order is
  // reset.
  EXPECT_EQ(pager.GetPageNow(), 4);
  EXPECT_EQ(pager.Content().Child(0).Name(), "p4");
  pager.ResetSiblingOrder();
  // Indices wrap over the five pages: 7 becomes 2.
  pager.SetPageIndex(7, false);
  StepSeconds(1);
  EXPECT_EQ(pager.GetPageNow(), 2);
  EXPECT_EQ(scene.Find("p2")->WorldRect().Center(), Engine::CANVAS_SIZE / 2);
}

TEST_F(ScrollWidgetsTest, AVisiblePageIndexFadesOutBeforeItsButtonsChange) {
  auto& bar = Build<PartsPageIndex>("<PartsPageIndex/>");
  const auto shownButtons = [&] {
    return bar.GetNode().Find("content")->GetComponentsInChildren<EffectButton>().size();
  };
  bar.Init(false);
  bar.UpdatePage(0, 10, {});
  EXPECT_EQ(shownButtons(), 10u);
  StepSeconds(0.2);
  bar.UpdatePage(0, 3, {});
  StepSeconds(0.1);
  // 0.1 seconds into the change the bar is still fading out with its ten buttons. By 0.5 it has
  // swapped them and is fully visible again.
  EXPECT_EQ(shownButtons(), 10u);
  StepSeconds(0.4);
  EXPECT_EQ(shownButtons(), 3u);
  EXPECT_EQ(bar.GetNode().Alpha(), 1);
  // Unlike UpdatePage, this changes the buttons at once.
  bar.UpdatePageData(4);
  EXPECT_EQ(shownButtons(), 4u);
}

TEST_F(ScrollWidgetsTest, ADragIsReportedToTheOwner) {
  auto& view = Build<UIDragEventScrollRect>(R"(<scroll kind="UIDragEventScrollRect" size="400"><node/></scroll>)");
  std::string log;
  view.SetOnBeginDragCallBack(Unowned([&] { log += "<"; }));
  view.SetOnDragCallBack(Unowned([&] { log += "."; }));
  view.SetOnEndDragCallBack(Unowned([&] { log += ">"; }));
  Press();
  MoveBy({0, 60}, 3);
  Release();
  EXPECT_EQ(log, "<...>");
}

TEST_F(ScrollWidgetsTest, APoolFillsOnlyTheLinesThatComeIntoView) {
  Templates::Inst().Add("Cell", R"(<node size="100"/>)");
  auto& pool = Build<ScrollObjectPool>(R"(<pool size="200 250" childMax="9"/>)");
  Node& content = pool.View().Content();
  std::vector<int> filled;
  const ScrollObjectPool::Filler fill = Unowned([&](Node& cell, int index) {
    EXPECT_EQ(cell.Position(), (Vec2{50.0f + 100 * (index % 2), -50.0f - 100 * (index / 2)}));
    filled.push_back(index);
  });
  // Clears the list first, so it returns only the cells filled by this one scroll.
  const auto scrollTo = [&](float y) {
    filled.clear();
    content.SetY(y);
    Step();
    return filled;
  };

  pool.Init({100, 100}, 2, "Cell", true);
  pool.UpdateScrollData(1001, fill, true);
  // 250 of height can touch four lines of 100 while scrolling, so four lines of two are filled.
  // The ninth cell makes no whole line and stays idle.
  EXPECT_EQ(filled.size(), 8u);
  // 1001 cells at two a line need 501 lines of 100.
  EXPECT_EQ(content.Height(), 50100);
  EXPECT_FALSE(pool.scrollObjectList()[8]->IsActive());
  EXPECT_THAT(scrollTo(101), testing::ElementsAre(8, 9));
  EXPECT_THAT(scrollTo(99), testing::ElementsAre(0, 1));
  EXPECT_THAT(scrollTo(49850), testing::ElementsAre(996, 997, 998, 999, 1000));

  // With false as the last argument the list keeps its scroll position.
  pool.UpdateScrollData(1001, fill, false);
  EXPECT_EQ(content.Position().y, 49850);
  pool.UpdateScrollData(0, fill, true);
  for (const Ref<Node>& cell : pool.scrollObjectList()) EXPECT_FALSE(cell->IsActive());
  EXPECT_EQ(content.Height(), 100) << "an empty list keeps room for one line";
}

TEST_F(ScrollWidgetsTest, APoolMeasuresItsFirstLineInWholeUnitsAndPassesLinesRegardlessOfItsMargin) {
  Templates::Inst().Add("Cell", R"(<node size="100"/>)");
  auto& pool = Build<ScrollObjectPool>(R"(<pool size="200 250" childMax="9" padding="0 10 0 30"/>)");
  Node& content = pool.View().Content();
  std::vector<int> filled;
  pool.Init({100, 100.5f}, 2, "Cell", true);
  pool.UpdateScrollData(1001, Unowned([&](Node&, int index) { filled.push_back(index); }), true);
  // The first line counts as 100 and not 100.5, the other 500 as 100.5 each, and the padding adds
  // 10 + 30.
  EXPECT_FLOAT_EQ(content.Height(), 100 + 100.5f * 500 + 40);

  filled.clear();
  content.SetY(101);
  Step();
  EXPECT_THAT(filled, testing::ElementsAre(8, 9)) << "past one line, though the margin keeps a little of it in view";
}

}  // namespace
}  // namespace VL
