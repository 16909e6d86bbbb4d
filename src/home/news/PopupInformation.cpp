/*
 * Shows the news as three tabs of paged rows under a strip of banners and keeps count of what is
 * new. `Init` takes over the reply, builds the rows of all tabs and puts the counts on the tab
 * buttons; after that, changing the tab or page only switches rows on and off. The rows share
 * `_news` with this popup, so when one reports an opened entry, `MarkRead` updates the same list
 * that `CountNew` reads. `Leave` tells the caller whether anything is still new before it closes
 * the popup.
 */
#include "home/news/PopupInformation.h"

#include "base/Constants.h"
#include "base/Strings.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "home/BannerSprite.h"
#include "home/news/PartsInformation.h"
#include "ui/EffectButton.h"
#include "ui/paging/PageScrollRect.h"
#include "ui/tabs/TabData.h"

namespace VL {
namespace {

const RegisterComponent<PopupInformation> REGISTRATION("PopupInformation");

using Information = API::EventInformationTop::Information;
using TabType = PopupInformation::TabType;

// Every category but `Trouble` falls to the update tab. `Feeds` is never returned, as that tab is
// filled from the separate list of feeds.
TabType TabOf(const Information& entry) {
  return entry.category == static_cast<int>(EInfomationCategory::Trouble) ? TabType::Trouble : TabType::Update;
}

}  // namespace

void PopupInformation::Bind(Binder& children) {
  children(_eventBannerBase, "banners")(_list, "list")(_noData, "noData");
  children(_prevButton, "prevButton")(_nextButton, "nextButton")(_pageText, "page");
  // Indexing the map creates the three tabs here. Loops over `_tabs` rely on that, and so does
  // `CountNew`, whose `at` throws for a missing key.
  children(_tabs[TabType::Update].button, "updateTab")(_tabs[TabType::Trouble].button, "troubleTab");
  children(_tabs[TabType::Feeds].button, "feedTab");
  _prevButton->OnClick(this, [this] { SetItem(_currentPage - 1); });
  _nextButton->OnClick(this, [this] { SetItem(_currentPage + 1); });
  children.Get<EffectButton>("backButton").OnClick(this, &PopupInformation::Leave);
}

void PopupInformation::Init(API::EventInformationTop eventInformationTop, int infomationID, Action<bool> reveiveCB) {
  PopupBaseFullScreen::Init();
  _news = std::make_shared<API::EventInformationTop>(std::move(eventInformationTop));
  _reveiveCB = std::move(reveiveCB);
  SetBanners();
  SetRows();
  // Has to follow `SetRows`, because the count of the feeds is the number of their rows.
  for (const auto& [type, tab] : _tabs) {
    tab.button->Init(CountNew(type), {this, [this, type] { SwitchTab(type); }}, false);
  }
  SwitchTab(TabType::Update);
  if (infomationID != 0) OpenUpdateEntry(infomationID);
}

void PopupInformation::SetBanners() {
  Node& strip = _eventBannerBase->Content();
  strip.DestroyChildren();
  for (const auto& banner : _news->information_banners) {
    const Ref<EffectButton> button = Instantiate<EffectButton>("PartsInformationMainBanner", strip);
    // Only a numeric destination makes the banner clickable, and the number is an entry's id.
    if (const std::optional<int> id = Strings::TryParseInt(banner.destination)) {
      button->OnClick(this, [this, id] { OpenUpdateEntry(*id); });
    }
    LoadBannerInto(*button->MainTex(), GetNode(), BannerType::INFO, Constants::BannerInfoPath() + banner.image_path,
                   BannerFit::Crop);
  }
  _eventBannerBase->ResetSiblingOrder();
  _eventBannerBase->SetPageIndex(0, false);
}

void PopupInformation::SetRows() {
  _list->Content().DestroyChildren();
  for (auto& [type, tab] : _tabs) tab.rows.clear();
  for (const Information& entry : _news->information_list) {
    AddRow(TabOf(entry))->Init(_news, entry, {this, &PopupInformation::MarkRead});
  }
  for (const auto& feed : _news->feeds) {
    const Ref<PartsInformation> row = AddRow(TabType::Feeds);
    // The callback holds its own `row`, so it can name the feed to delete long after this loop has
    // ended.
    row->Init(feed, {this, [this, row] { DeleteFeed(row); }}, {this, [this] { CallClosePopup(); }});
  }
}

Ref<PartsInformation> PopupInformation::AddRow(TabType tab) {
  return _tabs[tab].rows.emplace_back(Instantiate<PartsInformation>("PartsInformation", _list->Content()));
}

void PopupInformation::OpenUpdateEntry(int id) {
  const auto& rows = _tabs[TabType::Update].rows;
  const auto row = std::ranges::find(rows, id, &PartsInformation::InformationID);
  // Goes through the row, so that a banner or a start id sends the same read request as a click.
  // An id that is not in the update tab does nothing.
  if (row != rows.end()) (*row)->CallOpenInformationDetail();
}

// A link may lead to an entry of the other tab.
void PopupInformation::MarkRead(int id) {
  const auto entry = std::ranges::find(_news->information_list, id, &Information::id);
  if (entry == _news->information_list.end()) return;
  entry->is_read = true;
  // Touches only the tab of the entry, so a feed that happens to have the same number keeps its
  // icon.
  for (const Ref<PartsInformation>& row : _tabs[TabOf(*entry)].rows) row->UpdateNewIcon(id, true);
  UpdateCounts();
}

void PopupInformation::DeleteFeed(const Ref<PartsInformation>& row) {
  // `row` must not refer to an element of this vector, since erasing moves the elements while
  // comparing with it. Taking the row out before its node is destroyed keeps `SetItem` from
  // reaching a dead row.
  std::erase(_tabs[TabType::Feeds].rows, row);
  row->DestroyNode();
  UpdateCounts();
}

int PopupInformation::CountNew(TabType tab) const {
  if (tab == TabType::Feeds) return static_cast<int>(_tabs.at(tab).rows.size());
  const auto isUnread = [tab](const Information& entry) { return TabOf(entry) == tab && !entry.is_read; };
  return static_cast<int>(std::ranges::count_if(_news->information_list, isUnread));
}

void PopupInformation::UpdateCounts() {
  for (const auto& [type, tab] : _tabs) tab.button->SetNewCount(CountNew(type));
}

void PopupInformation::SwitchTab(TabType tab) {
  // Set before `SetItem`, which counts and shows the rows of `_selectTab`.
  _selectTab = tab;
  for (const auto& [type, each] : _tabs) each.button->SetRaised(type == tab);
  _noData->SetActive(_tabs[tab].rows.empty());
  SetItem(1);
}

void PopupInformation::SetItem(int page) {
  const int count = static_cast<int>(_tabs[_selectTab].rows.size());
  // Rounds up: 23 rows give (23 + 9) / 10 = 3 pages. No rows would give 0, so the lower bound of 1
  // yields "1/1" and keeps the range valid for `std::clamp`, which needs its low end not above its
  // high end.
  const int maxPage = std::max(1, (count + ItemNum - 1) / ItemNum);
  _currentPage = std::clamp(page, 1, maxPage);
  _prevButton->SetInteractable(_currentPage > 1);
  _nextButton->SetInteractable(_currentPage < maxPage);
  _pageText->SetText(fmt::format("{}/{}", _currentPage, maxPage));
  for (const auto& [type, tab] : _tabs) {
    for (int i = 0; i < std::ssize(tab.rows); ++i) {
      // The tabs share one list, so the rows of the others are hidden in the same pass. On page 3,
      // indexes 20 to 29 pass, as 20 / 10 = 2 = 3 - 1.
      tab.rows[i]->SetActive(type == _selectTab && i / ItemNum == _currentPage - 1);
    }
  }
  _list->ScrollToTop();
}

void PopupInformation::Leave() {
  // A feed counts while its row exists, so one that is left makes this true even when all entries
  // are read.
  _reveiveCB(std::ranges::any_of(_tabs, [this](const auto& tab) { return CountNew(tab.first) > 0; }));
  CallClosePopup();
}

}  // namespace VL
