/*
 * Drives tab bars, page tabs, a state description, number effects and the sort and help popups
 * from a row of buttons. Bind collects the children and connects the buttons, then Start fills the
 * tabs and parts. Most callbacks end in Report, which overwrites the single _report text, so only
 * the latest result can be seen. _keyCount carries state from one sort popup to the next and
 * decides whether its labels are set up again.
 */
#include <fmt/format.h>

#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "ui/EffectButton.h"
#include "ui/PartsDescriptionStateChange.h"
#include "ui/PartsNumber.h"
#include "ui/PopupCommonSort.h"
#include "ui/PopupHelpWindow.h"
#include "ui/effects/BlurEdge.h"
#include "ui/tabs/PartsTab.h"
#include "ui/tabs/TabData.h"

namespace VL {
namespace {

/// Uses the tabs, the small parts and the sort and help popups as a screen would, and writes down what they tell it.
class TabsAndPopups : public Component {
  void Bind(Binder& children) override {
    children(_report, "report")(_tabBase, "tabBase")(_bar, "tabs")(_pages, "page")(_state, "state")(_spots, "spot");
    children(_glowing, "glowing");
    children.Get<Button>("hit").OnClick(this, &TabsAndPopups::Hit);
    children.Get<Button>("sort").OnClick(this, [this] { OpenSort(3); });
    children.Get<Button>("longSort").OnClick(this, [this] { OpenSort(14); });
    children.Get<Button>("firstVisit").OnClick(this, &TabsAndPopups::Visit);
    children.Get<Button>("help").OnClick(
        [] { PopupHelpWindow::Open(TUTORIAL_PAGE::MYPAGE, "マイページについて", true); });
    children.Get<Button>("shortHelp").OnClick([] {
      PopupHelpWindow::Open(TUTORIAL_PAGE::STEP2_1, "オート機能について", false);
    });
  }

  void Start() override {
    _bar->AddTab("武器");
    _bar->AddTab("防具", "Skin/spinner/dial");
    _bar->AddTab("装備ボーナス");
    _bar->Init(*_tabBase, {this, [this](int tab) { Report("tab", tab); }});
    _bar->SetStartGrid(16);

    // The cube spreads the values widely: pages 0, 1, 2 and 3 get 0, 15, 120 and 405.
    for (int page = 0; page < std::ssize(_pages); ++page) {
      _pages[page]->Init(page * page * page * 15, {this, [this, page] { ShowPage(page); }});
    }
    _state->Init("Skin/spinner/dial", "毒", 3,
                 "行動するたびにHPが減少する。毒消し草を使うか、ターンが過ぎると回復する。");
    _glowing->SetPower(1);
  }

  void ShowPage(int page) {
    // Clears the selection of each page tab, the tapped one included, before the page is reported.
    for (const Ref<TabData>& tab : _pages) tab->SetTabSelect(false);
    Report("page", page);
  }

  void Hit() {
    using enum PartsNumber::NumberType;
    // Indexes _spots directly, so the layout must hold at least three "spot" nodes. The third
    // number leaves out the value type and takes the default.
    PartsNumber::Create(*_spots[0], red, 1234567, 0, PartsNumber::EValueType::Critical);
    PartsNumber::Create(*_spots[1], green, 9801, 0, PartsNumber::EValueType::Weak);
    PartsNumber::Create(*_spots[2], blue, 0);
  }

  void OpenSort(int keyCount) {
    const Ref<PopupCommonSort> popup = PopupCommonSort::Create();
    // Init runs only when the count differs from the previous one. Tapping 3, 3, 14 sets up labels
    // on the first and third taps; the second opens what Create returns as it is.
    if (std::exchange(_keyCount, keyCount) != keyCount) {
      std::vector<std::string> labels;
      for (int key = 0; key < keyCount; ++key) labels.push_back(fmt::format("順序{}", key));
      popup->Init({0}, labels, {this, [this, popup](int key) {
                                  popup->CallClosePopup();
                                  Report("sort", key);
                                }});
    }
    popup->CallOpenPopup();
  }

  void Visit() {
    // Once STEP7 counts as read, the help is not opened again and the text says so.
    if (PopupHelpWindow::IsAlreadyRead(TUTORIAL_PAGE::STEP7)) return _report->SetText("read before");
    PopupHelpWindow::Open(TUTORIAL_PAGE::STEP7, "デュナミスについて", false,
                          {this, [this] { _report->SetText("read now"); }});
  }

  void Report(std::string_view what, int number) { _report->SetText(fmt::format("{} {}", what, number)); }

  Ref<Text> _report;
  Ref<Node> _tabBase;
  Ref<PartsTab> _bar;
  std::vector<Ref<TabData>> _pages;
  Ref<PartsDescriptionStateChange> _state;
  std::vector<Ref<Node>> _spots;
  Ref<BlurEdge> _glowing;
  // Zero matches neither button's count, so the first tap always runs Init.
  int _keyCount = 0;
};

const RegisterComponent<TabsAndPopups> REGISTRATION("TabsAndPopups");

}  // namespace
}  // namespace VL
