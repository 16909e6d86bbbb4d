/*
 * Shows and hides a full-screen page at once, by a slide or by a fade, as chosen in `Init`.
 * Opening ends any running animation, sets a starting pose and moves to x 0 and full alpha. A page
 * that was animated out stays active, so the touch-blocking flag tells open from closed: opening
 * sets it, closing clears it and `IsOpen` reads it.
 */
#include "app/popup/PopupBaseFullScreen.h"

#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"

namespace VL {
namespace {

constexpr float SLIDE_TIME = 0.2f;
constexpr float FRAME_FADE_TIME = 0.1f;
constexpr float CONTENTS_FADE_TIME = 0.5f;
constexpr float SCREEN_WIDTH = Engine::CANVAS_SIZE.x;

}  // namespace

void PopupBaseFullScreen::Init(std::string_view titleName, WINDOW_TYPE windowType) {
  SetTitle(titleName);
  Init(windowType);
}

void PopupBaseFullScreen::Init(WINDOW_TYPE windowType) {
  Reattach();
  SetActive(false);
  _windowType = windowType;
}

void PopupBaseFullScreen::SetTitle(std::string_view titleName) {
  Binder(*this).Get<Text>("windowTitle").SetText(std::string(titleName));
}

void PopupBaseFullScreen::CallOpenPopup(Action<> openCompleteAction) {
  ShowInFront();
  // This comes before the tweens are killed, so that a `CloseAndDestroy` completing there finds
  // the page open and spares it.
  GetNode().SetBlocksTouches(true);
  // A close that is still running would carry the page away again.
  for (const char* id : {"windowBase", "windowItem", "."}) {
    if (!IsDestroyed()) Tween::Kill(FramePart(id), true);
  }
  if (IsDestroyed()) return;
  switch (_windowType) {
    case WINDOW_TYPE::Normal:
      Pose(0, 1);
      openCompleteAction();
      break;
    case WINDOW_TYPE::SlideIN:
      // On a canvas 1000 wide, x runs from -500 to 0 here, and from 0 to 1000 on closing.
      Pose(-SCREEN_WIDTH / 2, 1);
      Tween::MoveX(this, 0, SLIDE_TIME).OnComplete(std::move(openCompleteAction));
      break;
    case WINDOW_TYPE::FadeIN:
      Pose(0, 0);
      Fade(1, std::move(openCompleteAction));
      break;
  }
}

void PopupBaseFullScreen::CallClosePopup(Action<> closeCompleteAction) {
  if (_windowType == WINDOW_TYPE::Normal) {
    // Hidden before the callback, since `CloseAndDestroy` destroys only a page that is no longer
    // open.
    SetActive(false);
    closeCompleteAction();
    return;
  }
  GetNode().SetBlocksTouches(false);
  Pose(0, 1);
  if (_windowType == WINDOW_TYPE::SlideIN) {
    Tween::MoveX(this, SCREEN_WIDTH, SLIDE_TIME).OnComplete(std::move(closeCompleteAction));
  } else {
    Fade(0, std::move(closeCompleteAction));
  }
}

void PopupBaseFullScreen::CloseAndDestroy(Action<> then) {
  CallClosePopup({this, [this, then] {
                    if (!IsOpen()) DestroyNode();
                    then();
                  }});
}

void PopupBaseFullScreen::Pose(float x, float alpha) {
  GetNode().SetPosition({x, 0});
  FramePart("windowBase").SetAlpha(alpha);
  FramePart("windowItem").SetAlpha(alpha);
}

void PopupBaseFullScreen::Fade(float alpha, Action<> done) {
  Tween::Fade(Ref<Node>(FramePart("windowBase")), alpha, FRAME_FADE_TIME);
  // `done` hangs on the contents because their fade outlasts the frame's.
  Tween::Fade(Ref<Node>(FramePart("windowItem")), alpha, CONTENTS_FADE_TIME).OnComplete(std::move(done));
}

}  // namespace VL
