/*
 * Covers screen changes with a fade or slides one screen out as another comes in. Inst finds the
 * popup on the front canvas or creates it there, and both effects run on tweens that report back
 * through onComplete.
 */
#include "app/PopupTransition.h"

#include "app/screen/CanvasHelper.h"
#include "app/screen/MVPManager.h"
#include "engine/Ui.h"
#include "engine/tween/Tween.h"

namespace VL {
namespace {

const RegisterComponent<PopupTransition> REGISTRATION("PopupTransition");

constexpr float FADE_TIME = 0.5f;

}  // namespace

PopupTransition& PopupTransition::Inst() {
  Node& canvas = MVPManager::FrontCanvas();
  if (const Node* made = CanvasHelper::FindOn(canvas, "PopupTransition")) return *made->GetComponent<PopupTransition>();
  const Ref<PopupTransition> transition = Instantiate<PopupTransition>("PopupTransition", canvas);
  // First among its siblings, so the cover is drawn behind the canvas's other children.
  transition->GetNode().SetAsFirstSibling();
  return *transition;
}

void PopupTransition::Bind(Binder& children) { children(_bg, "bg"); }

void PopupTransition::Fade(float from, float to, Action<> onComplete) {
  _bg->SetActive(true);
  _bg->SetAlpha(from);
  // Or a second tap on the button that is closing an add-on screen would close it again.
  _bg->SetBlocksTouches(to > from);
  Tween::Fade(_bg, to, FADE_TIME).OnComplete(this, [this, onComplete] {
    _bg->SetBlocksTouches(false);
    onComplete();
  });
}

void PopupTransition::SlideScreenOutSideView(Node& inSceneObj, Node& outSceneObj, bool isLeftIn, float duration,
                                             Action<> onComplete) {
  _bg->SetActive(false);
  const float exitX = isLeftIn ? -Engine::CANVAS_SIZE.x : Engine::CANVAS_SIZE.x;
  const float inY = inSceneObj.Position().y;
  // With isLeftIn, the new screen starts one canvas width to the right and moves to 0 while the
  // old one leaves to the left. The two also swap heights.
  inSceneObj.SetX(-exitX);
  Tween::Move(inSceneObj, {0, outSceneObj.Position().y}, duration);
  inSceneObj.SetActive(true);
  outSceneObj.SetActive(true);
  Tween::Move(outSceneObj, {exitX, inY}, duration).OnComplete(&outSceneObj, [&outSceneObj, onComplete] {
    outSceneObj.SetActive(false);
    onComplete();
  });
}

}  // namespace VL
