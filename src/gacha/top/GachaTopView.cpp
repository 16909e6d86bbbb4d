/*
 * Drives the gacha's top screen from a copy of the server's reply. SetData builds the banner strip
 * and shows the first tab; the arrows then change _bannerNo, and UpdateDetail redraws pictures,
 * buttons and prices for that tab. _bannerNo indexes the sorted tabs, not the reply's order, so
 * lookups go through SortedTabs. Click handlers hold their own copies of the tab or draw, and pass
 * them on to the rate list, the character preview or the drawing steps.
 */
#include "gacha/top/GachaTopView.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/screen/BPresenter.h"
#include "assets/FullSizeImagePoolLoader.h"
#include "base/Constants.h"
#include "base/Log.h"
#include "character/info/PopupCharacterInfo.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Text.h"
#include "gacha/top/GachaTopModel.h"
#include "gacha/top/PopupGachaRate.h"
#include "master/DBManager.h"
#include "master/formulas/AbilityPanelFormulas.h"
#include "net/APIManager.h"
#include "net/replies/EventGachaRate.h"
#include "player/UserDataManager.h"
#include "ui/EffectButton.h"
#include "ui/PopupHelpWindow.h"
#include "ui/paging/PageScrollRect.h"

namespace VL {
namespace {

using Tabs = API::EventGachaTop::Tabs;
using Features = API::EventGachaTop::Features;

constexpr int MAX_LEVEL = 80;

/// The rank that a character of each rarity reaches at its best.
int MaxRank(int rarity) {
  switch (rarity) {
    case 3: return 10;
    case 4: return 8;
    case 5: return 6;
    default: return 0;
  }
}

// The pointers refer into the given tab, so they must not outlive it. Equal sort values keep the
// server's order, which lets UpdateDetail and OpenPreview sort separately and still agree on which
// feature is on which page.
std::vector<const Features*> SortedFeatures(const Tabs& tab) {
  std::vector<const Features*> features;
  for (const Features& feature : tab.features) features.push_back(&feature);
  std::ranges::stable_sort(features, {}, &Features::sort);
  return features;
}

FullSizeImagePoolLoader& Loader(Node& node) { return node.GetOrAddComponent<FullSizeImagePoolLoader>(); }

}  // namespace

// Ends in a slash, so callers append the file name directly.
std::string GachaTopView::GetGachaPath(int tab_id) {
  return fmt::format("{}Banner/gacha/{}/", Constants::ImageURL(), tab_id);
}

// Builds a record for display by summing the effects of the character's whole ability board. The
// stats hold these sums alone; nothing is added here for level or rank. Without a character, a
// control row or a start row the loops add nothing and the stats stay 0.
API::user_character GachaTopView::GetMaxCharacter(int character_id) {
  const DBManager& db = DBManager::Inst();
  const StructCharacter* character = db.GetCharacter_ID(character_id);
  Json status = {{"hp", 0},    {"st", 0},   {"strength", 0}, {"toughness", 0},
                 {"magic", 0}, {"mind", 0}, {"agility", 0},  {"luck", 0}};
  // Indexed by character_status, whose codes start at 1, hence the empty first entry. An effect
  // with code 3 and value 20 adds 20 to "strength".
  constexpr const char* STATUS_OF_CODE[] = {"",      "hp",   "st",      "strength", "toughness",
                                            "magic", "mind", "agility", "luck"};
  const StructAbilityPanelControl* control =
      character ? db.GetAbilityPanelControl_ID(character->ability_panel_control_id) : nullptr;
  if (control) {
    const StructAbilityPanelStartPoint* start = db.GetAbilityPanelStartPoint_ID(control->ability_panel_id);
    const int size = start ? start->panel_size : 0;
    for (const StructAbilityPanel* row : db.GetAbilityPanel_ID(control->ability_panel_id)) {
      // Cells are numbered from 1 up to and including the panel size.
      for (int x = 1; x <= size; ++x) {
        const int effectId = ExStructAbilityPanel::GetEffectID(*row, x);
        const StructAbilityPanelEffect* effect = db.GetAbilityPanelEffect_ID(effectId);
        if (!effect) {
          // One unknown effect id costs only its own cell; the rest of the board still counts.
          LogError(fmt::format("undefined effect id : {}", effectId));
          continue;
        }
        // Other codes would index outside the table, so those effects are left out of the sums.
        if (effect->character_status >= 1 && effect->character_status <= 8) {
          Json& value = status[STATUS_OF_CODE[effect->character_status]];
          value = value.get<int>() + effect->value;
        }
      }
    }
  }
  Json record = {
      {"character_id", character_id}, {"lv", MAX_LEVEL}, {"rank", MaxRank(character ? character->rarity : 0)}};
  // Merges the eight stats into the top level of the record, beside the level and rank.
  record.update(status);
  return API::user_character(record);
}

void GachaTopView::Bind(Binder& children) {
  children(_gachaTabScroll, "tabs")(_bannerContent, "tabs/content")(_gachaBanner, "bannerTemplate");
  children(_leftButton, "leftButton")(_rightButton, "rightButton")(_payText, "payText")(_freeText, "freeText");
  children(_mainScroll, "details")(_mainContent, "details/content")(_gachaDetail, "detailTemplate");
  children(_rateButton, "rateButton")(_detailButton, "detailButton")(_ticketButton, "ticketButton");
  children(_oneButton, "oneButton")(_tenButton, "tenButton")(_onePriceText, "onePrice")(_tenPriceText, "tenPrice");
}

void GachaTopView::SetData(const GachaTopModel& model) {
  _eventGachaTop = model._eventGachaTop;
  _bannerNo = 0;
  InitBanner();
  _gachaTabScroll->SetPageIndex(0, false);
  _leftButton->SetOnClick({this, [this] { TurnTab(-1); }});
  _rightButton->SetOnClick({this, [this] { TurnTab(1); }});
  _mainScroll->onEndDragCallback = {this, &GachaTopView::UpdateRecommend};
  UpdateStone();
  UpdateDetail();
  using enum PopupHelpWindow::TUTORIAL_PAGE;
  if (!PopupHelpWindow::IsAlreadyRead(GACHA_TOP) && PopupHelpWindow::IsAlreadyRead(GACHA_READY)) {
    PopupHelpWindow::Open(GACHA_TOP, "デュナミスキャラとレギュラー", false);
  }
}

// The pointers lead into _eventGachaTop and become invalid when SetData replaces it, so use them
// at once and do not store them.
std::vector<const API::EventGachaTop::Tabs*> GachaTopView::SortedTabs() const {
  std::vector<const Tabs*> tabs;
  for (const Tabs& tab : _eventGachaTop.tabs) tabs.push_back(&tab);
  std::ranges::stable_sort(tabs, {}, &Tabs::sort);
  return tabs;
}

// Reuses the child at the index or clones the template. A call adds at most one child, so callers
// must go up from 0 without gaps. Callers hide all children beforehand, and only the pages asked
// for become visible again.
Ref<Image> GachaTopView::PageImage(Node& content, const Node& pageTemplate, int index, std::string_view imagePath) {
  Node& page = index < content.ChildCount() ? content.Child(index) : pageTemplate.Clone(content);
  page.SetActive(true);
  Ref<Image> image = page.GetComponent<Image>();
  // The picture may sit on an inner masked node; if there is one, its image is used in place of
  // the page's own.
  if (Node* inner = page.Find("Mask/Banner").Get()) image = inner->GetComponent<Image>();
  // Clears what a reused page showed before, so the former tab's picture does not stay up during
  // loading or after a failed load.
  image->SetSprite(nullptr);
  // A picture lands where it was asked for, even if the tab has changed since.
  Loader(_presenter->GetNode())
      .LoadImageBanner(BannerType::GACHA, std::string(imagePath),
                       {image, [image](const std::shared_ptr<Texture>& texture) {
                          if (texture) image->SetSprite(std::make_shared<Sprite>("banner", texture));
                        }});
  return image;
}

void GachaTopView::InitBanner() {
  for (Node& child : _bannerContent->Children()) child.SetActive(false);
  const auto tabs = SortedTabs();
  for (size_t i = 0; i < tabs.size(); ++i) {
    PageImage(*_bannerContent, *_gachaBanner, static_cast<int>(i), GetGachaPath(tabs[i]->tab_id) + tabs[i]->image_path);
  }
  Loader(_presenter->GetNode()).CallLoadImage();
}

// Wraps at both ends: with three tabs, -1 from tab 0 gives 2, and +1 from tab 2 gives 0. With no
// tabs the index stays unusable, which UpdateDetail's range check catches.
void GachaTopView::TurnTab(int step) {
  const int count = static_cast<int>(_eventGachaTop.tabs.size());
  _bannerNo += step;
  if (_bannerNo < 0) _bannerNo = count - 1;
  if (_bannerNo >= count) _bannerNo = 0;
  _gachaTabScroll->SetPageIndex(_bannerNo, false);
  UpdateDetail();
}

void GachaTopView::UpdateStone() {
  // Before any user status exists, both counts show 0.
  const auto status = UserDataManager::Inst()._user_status;
  _payText->SetText(fmt::format("有償: {}", status ? status->GetGem(API::user_status::COIN_PAID) : 0));
  _freeText->SetText(fmt::format("無償: {}", status ? status->GetGem(API::user_status::COIN_FREE) : 0));
}

void GachaTopView::UpdateDetail() {
  const auto tabs = SortedTabs();
  if (_bannerNo < 0 || _bannerNo >= static_cast<int>(tabs.size())) return LogError("critical error.");
  const Tabs& tab = *tabs[_bannerNo];
  // Pages left over from a tab with more features must stay hidden: after four features, a tab
  // with two uses children 0 to 2 and leaves 3 and 4 off.
  for (Node& child : _mainContent->Children()) child.SetActive(false);
  const std::string folder = GetGachaPath(tab.tab_id);
  PageImage(*_mainContent, *_gachaDetail, 0, folder + tab.main_image_path);
  const auto features = SortedFeatures(tab);
  for (size_t k = 0; k < features.size(); ++k) {
    // Page 0 is the tab's main picture, so feature k is on page k + 1; OpenPreview subtracts the 1
    // again.
    PageImage(*_mainContent, *_gachaDetail, static_cast<int>(k) + 1, folder + "features/" + features[k]->image_path);
  }
  Loader(_presenter->GetNode()).CallLoadImage();
  _mainScroll->ResetSiblingOrder();
  _mainScroll->SetPageIndex(0, false);

  // Copies, since the next reply replaces the tabs.
  _rateButton->SetOnClick({this, [this, tab] { OpenRate(tab); }});
  _detailButton->SetOnClick({});
  _detailButton->SetActive(!features.empty());
  if (!features.empty()) _detailButton->SetOnClick({this, [this, tab] { OpenPreview(tab); }});
  // Runs after the scroll has gone back to page 0, as it reads the current page to decide on the
  // detail button.
  UpdateRecommend();

  std::vector<Gachas> tickets;
  for (const Gachas* ticket : tab.GetTicketGacha()) tickets.push_back(*ticket);
  const auto& items = UserDataManager::Inst()._user_item;
  // The ticket button needs both a ticket draw in this tab and an item in the player's list whose
  // id is that draw's resource_id.
  const bool holdsTicket = std::ranges::any_of(tickets, [&](const Gachas& ticket) {
    return std::ranges::any_of(items, [&](const auto& item) { return item->item_id == ticket.resource_id; });
  });
  _ticketButton->SetActive(!tickets.empty() && holdsTicket);
  _ticketButton->SetOnClick({this, [this, tabId = tab.tab_id, tickets] { GachaTicketSelect(tabId, tickets); }});

  const Gachas* one = tab.GetOneGacha();
  const Gachas* ten = tab.GetTenGacha();
  for (const auto& [button, price, gacha] :
       {std::tuple{_oneButton, _onePriceText, one}, {_tenButton, _tenPriceText, ten}}) {
    // The old handler holds the former tab's draw, so it is dropped even when this tab offers
    // none.
    button->SetOnClick({});
    button->SetActive(gacha != nullptr);
    if (!gacha) continue;
    price->SetText(std::to_string(gacha->price));
    button->SetOnClick({this, [this, tabId = tab.tab_id, copy = *gacha] { GachaConfirm(tabId, copy); }});
  }
  // A tab with ticket draws alone shows no rate button.
  _rateButton->SetActive(one || ten);
}

// The main picture on page 0 stands for no single character, so there is nothing to preview there.
void GachaTopView::UpdateRecommend() { _detailButton->SetActive(_mainScroll->GetPageNow() != 0); }

void GachaTopView::OpenRate(const API::EventGachaTop::Tabs& tab) {
  // Taken by value now because the reply arrives later; the first draw's name stands for the whole
  // tab, and is empty if it has no draws.
  const std::string name = tab.gachas.empty() ? "" : tab.gachas.front().name;
  APIManager::Inst().SendGachaRateApi(tab.tab_id).Then(this, [name](const Json& reply) {
    const Ref<PopupGachaRate> popup = PopupGachaRate::Create();
    popup->Init(API::EventGachaRate(reply), name);
    popup->CallOpenPopup();
  });
}

void GachaTopView::OpenPreview(const API::EventGachaTop::Tabs& tab) {
  const auto features = SortedFeatures(tab);
  const int page = _mainScroll->GetPageNow();
  // Page 1 maps to features[0]; the main page and pages past the last feature open nothing.
  if (page < 1 || page > static_cast<int>(features.size())) return;
  const auto character = std::make_shared<API::user_character>(GetMaxCharacter(features[page - 1]->character_id));
  const Ref<PopupCharacterInfo> popup = PopupCharacterInfo::Create();
  popup->Init(character, true, {popup, [popup] { popup->DestroyNode(); }});
  popup->SomeButtonActiveChange(false);
  popup->CallOpenPopup();
}

}  // namespace VL
