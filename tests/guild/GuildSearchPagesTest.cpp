/*
 * Checks how search replies from the server are cut into local pages of ten. Show stores the reply
 * of one server page, and Next and Previous then move through the local pages. Next answers FETCH
 * when it has nothing more to show, and the caller must then raise its own page number and call
 * Show, or call FetchFailed.
 */
#include <gtest/gtest.h>

#include "guild/search/GuildSearchPages.h"

namespace VL {
namespace {

struct Reply {
  std::vector<int> entries;
  bool is_next = false;
};

using Pages = GuildSearchPages<Reply, &Reply::entries>;

// Gives count consecutive numbers starting at first, so an entry's value tells which page it came
// from.
Reply Page(int first, int count, bool isNext) {
  Reply reply{.is_next = isNext};
  for (int i = 0; i < count; ++i) reply.entries.push_back(first + i);
  return reply;
}

TEST(GuildSearchPages, AServerPageShowsTenAtATimeWithoutTheEntryOfTheNextPage) {
  struct Case {
    int count;
    bool isNext;
    int maxPage;
    bool canNext;
  };
  // With isNext set, the last entry is only a sign of more: 21 entries leave 20 and so two pages,
  // 11 leave 10 and so one. Without it all entries count, so 15 give two pages, and an empty reply
  // still has one.
  for (const Case& c : {Case{0, false, 1, false}, Case{10, false, 1, false}, Case{15, false, 2, true},
                        Case{21, true, 2, true}, Case{11, true, 1, true}}) {
    Pages pages;
    pages.Show(1, Page(1, c.count, c.isNext), false);
    EXPECT_EQ(pages.MaxPage(), c.maxPage) << c.count;
    EXPECT_EQ(pages.CanNext(), c.canNext) << c.count;
    EXPECT_FALSE(pages.CanPrev()) << c.count;
    EXPECT_EQ(pages.Entries().size(), static_cast<size_t>(std::min(c.count - (c.isNext ? 1 : 0), 10))) << c.count;
  }
}

TEST(GuildSearchPages, PagingPastAServerPageAsksForTheNextOnceAndThenUsesWhatItHas) {
  Pages pages;
  int serverPage = 1;
  pages.Show(serverPage, Page(1, 21, true), false);
  EXPECT_EQ(pages.Next(serverPage), Pages::Turn::SHOWN);
  EXPECT_EQ(pages.Entries().front(), 11);
  EXPECT_EQ(pages.Entries().back(), 20) << "the 21st belongs to the next page";
  EXPECT_TRUE(pages.CanNext());
  // The second local page is the last one held, so Next changes neither the page nor serverPage
  // here.
  ASSERT_EQ(pages.Next(serverPage), Pages::Turn::FETCH);
  serverPage = 2;  // as the search does before it asks
  pages.Show(serverPage, Page(21, 5, false), false);
  EXPECT_EQ(pages.Entries().front(), 21);
  EXPECT_TRUE(pages.CanPrev());
  EXPECT_FALSE(pages.CanNext());

  // Unlike a fetch, a move between server pages that are held changes serverPage through the
  // reference.
  EXPECT_EQ(pages.Previous(serverPage), Pages::Turn::SHOWN);
  EXPECT_EQ(serverPage, 1);
  EXPECT_EQ(pages.Entries().front(), 11) << "back onto the last local page of the page before";
  EXPECT_TRUE(pages.CanNext());
  EXPECT_EQ(pages.Next(serverPage), Pages::Turn::SHOWN) << "the next server page is kept";
  EXPECT_EQ(serverPage, 2);
  EXPECT_EQ(pages.Entries().front(), 21);
}

TEST(GuildSearchPages, AFailedFetchLeavesTheLastPageShownAndUsable) {
  Pages pages;
  int serverPage = 1;
  // Ten of the 11 entries are shown on a single local page, so the very first Next has to fetch.
  pages.Show(serverPage, Page(1, 11, true), false);
  ASSERT_EQ(pages.Next(serverPage), Pages::Turn::FETCH);
  serverPage = 2;
  // The caller has raised its number already, so FetchFailed has to set it back to the page still
  // shown.
  pages.FetchFailed(serverPage);
  EXPECT_EQ(serverPage, 1);
  EXPECT_EQ(pages.Entries().front(), 1);
  EXPECT_TRUE(pages.CanNext()) << "it may be tried again";
  EXPECT_EQ(pages.Next(serverPage), Pages::Turn::FETCH);
}

TEST(GuildSearchPages, ANewSearchForgetsTheServerPagesOfTheOldOne) {
  Pages pages;
  int serverPage = 1;
  pages.Show(serverPage, Page(1, 21, true), false);
  pages.Clear();
  // The new reply also has server page number 1, so a front entry of 100 shows that it took the
  // place of the old one.
  pages.Show(serverPage, Page(100, 3, false), false);
  EXPECT_EQ(pages.Entries().front(), 100);
  EXPECT_FALSE(pages.CanNext());
  EXPECT_FALSE(pages.Has(2));
}

}  // namespace
}  // namespace VL
