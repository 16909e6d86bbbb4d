/*
 * Builds a bar of tabs by cloning a template, and keeps the clones by number so that a refill uses
 * them again. A refill hides them and restarts the numbering, each added tab takes the next
 * number, and Init stores the callback and selects the first page. Taps and outside calls change
 * the selected number, which UpdateStatus turns into colours, sizes and positions.
 */
#include "ui/tabs/PartsTab.h"

#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/layout/GridLayout.h"
#include "engine/text/Text.h"
#include "ui/ColorUtils.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PartsTab> REGISTRATION("PartsTab");

constexpr float SELECTED_RAISE = 8;
constexpr int MOST_WIDE_TABS = 3;

}  // namespace

void PartsTab::Bind(Binder& children) { children(_tab, "tab"); }

void PartsTab::ClearTab() {
  for (const auto& [number, tab] : _tabList) tab.obj->SetActive(false);
  // The clones stay in the map: after five tabs, a refill with three reuses 1 to 3 and leaves 4
  // and 5 hidden.
  _index = 1;
}

int PartsTab::AddTab(std::string_view name, std::string_view spriteName) {
  const int number = _index++;
  if (!_tabList.contains(number)) _tabList[number] = MakeTab(number);

  const TabParam& tab = _tabList[number];
  tab.obj->SetActive(true);
  tab.name->SetText(name);
  if (!spriteName.empty()) tab.icon->LoadSprite(spriteName);
  tab.icon->SetActive(!spriteName.empty());
  ListenToTab(number);
  return number;
}

PartsTab::TabParam PartsTab::MakeTab(int number) const {
  Node& node = _tab->Clone(GetNode());
  node.SetName("tab" + std::to_string(number));

  TabParam tab;
  tab.obj = node;
  Binder parts(*node.GetComponentInChildren<EffectButton>(Hidden::Include));
  parts(tab.bg, ".")(tab.btn, ".")(tab.mask, "Mask")(tab.name, "Name")(tab.icon, "Icon");
  return tab;
}

void PartsTab::ListenToTab(int number) {
  // The handler reads the callback when tapped, so it follows a later Init. A tap on the selected
  // tab changes no look but still reaches the callback.
  _tabList[number].btn->SetOnClick(this, [this, number] {
    SelectTab(number);
    _callback(number);
  });
}

void PartsTab::Init(Node& parent, Action<int> callback, int initPageNumber, float tabCutSize, float tabSizeY) {
  _callback = std::move(callback);
  for (const auto& [number, tab] : _tabList) ListenToTab(number);
  GetNode().SetParent(parent);
  _tabCutSize = tabCutSize;
  _tabSize.y = tabSizeY;

  // Even when the page stays the same: tabs may have been added since the last time.
  _selected = initPageNumber;
  UpdateStatus();
  _callback(initPageNumber);
}

void PartsTab::SelectTab(int index) {
  if (std::exchange(_selected, index) != index) UpdateStatus();
}

void PartsTab::UpdateStatus() {
  _tabSize.x = GetNode().GetComponent<GridLayout>()->CellSize().x;
  for (const auto& [number, tab] : _tabList) {
    if (!tab.obj->IsActive()) continue;
    const bool isSelected = number == _selected;
    const Color ink = isSelected ? ColorUtils::NonSelectColor : ColorUtils::SelectColor;
    tab.bg->SetColor(ink);
    tab.name->SetColor(ink);
    tab.icon->SetColor(ink);
    tab.mask->SetColor(isSelected ? ColorUtils::SelectColor : ColorUtils::NonSelectColor);

    Node& plate = tab.bg->GetNode();
    // With the default sizes the selected tab is 120 high and raised by 8, and the others are 90
    // high at 0.
    plate.SetSize({_tabSize.x, isSelected ? _tabSize.y : _tabSize.y - _tabCutSize});
    plate.SetPosition({0, isSelected ? SELECTED_RAISE : 0});
  }
}

Ref<Node> PartsTab::GetTab(int index) const {
  // Looking up with find keeps an unknown number from adding an empty entry to the map.
  const auto found = _tabList.find(index);
  return found == _tabList.end() ? nullptr : found->second.obj;
}

void PartsTab::SetStartGrid(int right) {
  GridLayout& grid = *GetNode().GetComponent<GridLayout>();
  Insets padding = grid.Padding();
  padding.right = static_cast<float>(right);
  grid.SetPadding(padding);
}

void PartsTab::FitTabsToCount() {
  // The index is the next free number: after four tabs it is 5, so the count is 4 and the default
  // width applies.
  const int count = _index - 1;
  GetNode().GetComponent<GridLayout>()->SetCellSize(count <= MOST_WIDE_TABS ? WIDE_SIZE : DEFAULT_SIZE);
}

}  // namespace VL
