/*
 * Moves the rows between the panel's layouts and opens the detail panel on a long press. Three
 * public flags record the layout and decide which calls take effect. The horizontal view borrows
 * both row nodes as children and gives them back on closing. It refuses to close while
 * `isMainVertical` is set, so the raised layout has to clear that flag first.
 */
#include <algorithm>
#include <utility>

#include "battle/party/PartsQuestCharaDetail.h"
#include "battle/party/QuestCharaSelectBase.h"
#include "engine/Ui.h"
#include "engine/input/ScrollView.h"
#include "player/combat/QuestCharacterParam.h"

namespace VL {
namespace {

constexpr float SELECT_SLIDE = 0.2f;
constexpr float SUB_SLIDE = 0.5f;
constexpr float ALL_WINDOW_RISE = 250;

// Ends the window's current motion first, so that a quick open and close do not pull it two ways.
Tween Slide(TweenedNode window, float y, float duration) {
  Tween::KillMotion(window);
  return Tween::MoveY(window, y, duration);
}

}  // namespace

void QuestCharaSelectBase::PutAtRest(const Row& row) {
  Tween::KillMotion(row.window);
  // With anchor and pivot centred, position zero is the middle of the parent, whatever the row was
  // set to before.
  row.window->SetAnchor({0.5f, 0.5f});
  row.window->SetPivot({0.5f, 0.5f});
  row.window->SetPosition({});
}

void QuestCharaSelectBase::OpenHorizontalScrollWindow() {
  // Sets the flag and leaves if the view was already open.
  if (std::exchange(isHorizontal, true)) return;
  _horizontalWindow->SetActive(true);
  for (const Ref<Node>& window : {_main.window, _sub.window}) {
    // A slide begun under the old parent would keep moving the row inside the scroll view.
    Tween::KillMotion(window);
    window->SetActive(true);
    window->SetParent(_horizontalWindow->Content());
  }
  _horizontalWindow->ScrollToLeft();
}

void QuestCharaSelectBase::CloseHorizontalScrollWindow() {
  if (!isHorizontal || isMainVertical) return;
  isHorizontal = false;
  // The back row first, so that it rises from behind the front row.
  for (const Row* row : {&_sub, &_main}) {
    row->window->SetParent(GetNode());
    PutAtRest(*row);
  }
  _sub.window->SetActive(false);
  _horizontalWindow->SetActive(false);
}

void QuestCharaSelectBase::OpenVerticalMainWindow(float rise, bool isOpenSelectReset) {
  isMainVertical = true;
  // Kept for RaisedHeight, which needs the height the row is heading for, not where the slide has
  // got to.
  _mainRise = rise;
  SetSelectBlackCover(true);
  // At once, not after the slide: a quick tap on a rising card must not be undone.
  if (isOpenSelectReset) SetMainSelectcharacterAll(false, true);
  Slide(_main.window, rise, SELECT_SLIDE);
}

void QuestCharaSelectBase::CloseVerticalMainWindow() {
  isMainVertical = false;
  SetSelectBlackCover(false);
  for (const Card& card : GetCards(true)) card->SetGuestGrayOut(false);
  SetMainSelectcharacterAll(false, true);
  Slide(_main.window, 0, SELECT_SLIDE);
}

void QuestCharaSelectBase::OpenVerticalSubWindow() {
  CloseHorizontalScrollWindow();
  isVertical = true;
  SetGuestCharacterCollisionAll(false);
  _sub.window->SetActive(true);
  // Raised by its own height, the row stands directly above the front row. If the raised layout
  // kept the scroll view open, there is no slide here, and CloseVerticalAllWindow calls this
  // method again once the view is down.
  if (!isHorizontal) Slide(_sub.window, _sub.window->Height(), SUB_SLIDE);
}

void QuestCharaSelectBase::CloseVerticalSubWindow() {
  isVertical = false;
  SetGuestCharacterCollisionAll(true);
  if (isHorizontal) return;
  // Hidden only when it is back at rest, so that the way down can be seen.
  Slide(_sub.window, 0, SUB_SLIDE).OnComplete(this, [this] { _sub.window->SetActive(false); });
}

void QuestCharaSelectBase::OpenVerticalAllWindow() {
  isMainVertical = true;
  _mainRise = ALL_WINDOW_RISE;
  OpenHorizontalScrollWindow();
  SetSelectBlackCover(true);
  Slide(_horizontalWindow, ALL_WINDOW_RISE, SELECT_SLIDE).OnComplete(this, [this] {
    SetMainSelectcharacterAll(false, true);
  });
}

void QuestCharaSelectBase::CloseVerticalAllWindow() {
  if (!isMainVertical) return;
  SetSelectBlackCover(false);
  SetGuestCharacterCollisionAll(true);
  SetAllSelectcharacterSingle(true, false, 0);
  Slide(_horizontalWindow, 0, SELECT_SLIDE).OnComplete(this, [this] {
    // Cleared only after the slide and before the next call, which would otherwise return without
    // giving the rows back.
    isMainVertical = false;
    CloseHorizontalScrollWindow();
    // The swap may have been opened while the rows were still on their way down.
    if (isVertical) OpenVerticalSubWindow();
  });
}

// The detail panel

void QuestCharaSelectBase::SetSearchAction(const Roster& members, bool isMainChara, bool isVerticalAllChara,
                                           const Action<>& onOpen, const Action<>& onClose) {
  for (const Card& card : GetCards(isMainChara)) {
    // The action holds its own copy of the roster and callbacks, so it has to be set again when
    // the roster changes.
    card->SetSearchAction({this, [=, this] {
                             onOpen();
                             // An earlier panel is closed before the new one is made, so its close
                             // callback runs after `onOpen`.
                             if (_partsQuestCharaDetail) _partsQuestCharaDetail->CallCloseAction();
                             const auto member = std::ranges::find(members, card->_partyId, &QuestCharacterParam::ID);
                             // If the card's member is not in the roster, no panel opens, though
                             // `onOpen` has run.
                             if (member != members.end()) OpenDetail(**member, isVerticalAllChara, onClose);
                           }});
  }
}

void QuestCharaSelectBase::OpenDetail(const QuestCharacterParam& member, bool isVerticalAllChara,
                                      const Action<>& onClose) {
  _partsQuestCharaDetail = Instantiate<PartsQuestCharaDetail>("PartsQuestCharaDetail", GetNode());
  // As the first sibling the panel lies behind the rows.
  _partsQuestCharaDetail->GetNode().SetAsFirstSibling();
  _partsQuestCharaDetail->GetNode().SetY(RaisedHeight());
  _partsQuestCharaDetail->Init(member, onClose);
  _partsQuestCharaDetail->CallOpenAction();
  // An open back row stays as it is, and so does a raised front row unless the caller asks for
  // both rows.
  if (!isVertical && (!isMainVertical || isVerticalAllChara)) OpenHorizontalScrollWindow();
}

float QuestCharaSelectBase::RaisedHeight() const {
  // The raised layout is tested first, so with both flags set after OpenVerticalAllWindow the
  // result is 250, not the back row's height.
  if (isMainVertical) return _mainRise;
  return isVertical ? _sub.window->Height() : 0;
}

void QuestCharaSelectBase::ClosePopupStatus() {
  CloseHorizontalScrollWindow();
  if (const auto detail = std::exchange(_partsQuestCharaDetail, nullptr)) detail->DestroyNode();
}

}  // namespace VL
