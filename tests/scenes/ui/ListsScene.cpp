/*
 * Drives the scrolling lists and a few effects, with numbered sample cells as content. Start fills
 * the two pooled lists, and OpenWindow builds the same cells inside a popup; both go through Fill,
 * so a cell reports its index in the same way wherever it sits. Saying makes the callbacks that
 * write a fixed text to the status line, and the portrait and the effect button create their
 * objects on demand.
 */
#include <fmt/format.h>

#include "engine/Ui.h"
#include "engine/input/TouchArea.h"
#include "engine/rig/RigMotion.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "ui/EffectButton.h"
#include "ui/PartsEffect.h"
#include "ui/PartsSearchIcon.h"
#include "ui/PopupFullSizeScrollWindow.h"
#include "ui/scroll/ScrollObjectPool.h"
#include "ui/scroll/ScrollRectLimit.h"

namespace VL {
namespace {

/// The pooled and the limited lists, the search icon, an effect and the full-size list window.
class ListsScene : public Component {
 public:
  void Bind(Binder& children) override {
    children(_status, "status")(_upright, "upright")(_sideways, "sideways")(_portrait, "portrait")(_arena, "arena");
    children.Get<ScrollRectLimit>("board").SetCallback(Saying("older"), Saying("newer"));
    _portrait->onDown.Add(this, [this] {
      // Each press makes a new icon, and _searchIcon then refers to that one, so the release stops
      // the latest search.
      _searchIcon = PartsSearchIcon::Create(_portrait->GetNode());
      _searchIcon->CallStartSearch(Saying("found"));
    });
    _portrait->onUp.Add(this, [this] {
      // Tested because a release can come when there is no icon to stop.
      if (_searchIcon) _searchIcon->CallStopSearch();
    });
    // The effect is created in the load's callback, once its table can be read.
    children.Get<Button>("effect").OnClick(
        this, [this] { DBManager::Inst().Load({DBNames::m_effect}, {this, &ListsScene::PlayEffect}); });
    children.Get<Button>("bar").OnClick(this,
                                        [this] { OpenWindow("依頼を選んでください", true, TUTORIAL_PAGE::TOWN_BAR); });
    children.Get<Button>("trade").OnClick(this, [this] { OpenWindow("", false, TUTORIAL_PAGE::NONE); });
  }

  void Start() override {
    // One filler serves both pools. Init comes first for each, since it names the cell template
    // that UpdateScrollData needs for its entries.
    const ScrollObjectPool::Filler fill{this, &ListsScene::Fill};
    _upright->Init({162, 110}, 4, "SampleCell", true);
    _upright->UpdateScrollData(198, fill, true);
    _sideways->Init({166, 110}, 1, "SampleCell", false);
    _sideways->UpdateScrollData(30, fill, true);
  }

 private:
  // Makes a callback that shows a text. The text is captured by value, so it outlives the caller's
  // string, such as the temporary that Fill formats.
  Action<> Saying(std::string text) {
    return {this, [this, text] { _status->SetText(text); }};
  }

  // Sets the label and the click together, because a pool hands the same cell back for another
  // index. A cell that goes from 3 to 19 must both show 19 and report "cell 19"; setting just one
  // would leave the other at 3.
  void Fill(Node& cell, int index) {
    cell.GetComponent<EffectButton>()->SetLabel(std::to_string(index));
    cell.GetComponent<EffectButton>()->SetOnClick(Saying(fmt::format("cell {}", index)));
  }

  void PlayEffect() {
    // Events of the rig show by name, each in place of the one before, and "complete" comes from
    // the separate callback.
    const auto report = [this](const RigEvent& event) { _status->SetText(event.name); };
    PartsEffect::Create(1, Saying("complete"), {this, report})->SetParent(*_arena);
  }

  void OpenWindow(std::string_view info, bool isVertical, TUTORIAL_PAGE tutorial) {
    const auto fill = [this](Node& content) {
      // The window has no pool: all 24 cells, 0 to 23, are instantiated when its content is
      // filled.
      for (int index = 0; index < 24; ++index) Fill(Instantiate("SampleCell", content), index);
    };
    const Ref<PopupFullSizeScrollWindow> window = PopupFullSizeScrollWindow::Create();
    window->Init("REQUEST", info, isVertical, {this, fill}, tutorial);
    // The page buttons get handlers in the upright window alone. Its previous button starts
    // disabled, as on a first page.
    if (isVertical) {
      window->SetPageButton(Saying("next"), Saying("previous"));
      window->SetPrevButtonInteractable(false);
    }
    window->CallOpenPopup();
  }

  Ref<Text> _status;
  Ref<ScrollObjectPool> _upright;
  Ref<ScrollObjectPool> _sideways;
  Ref<TouchArea> _portrait;
  Ref<Node> _arena;
  Ref<PartsSearchIcon> _searchIcon;
};

const RegisterComponent<ListsScene> REGISTRATION("ListsScene");

}  // namespace
}  // namespace VL
