/*
 * Splits a chain count between a sliding panel and a short banner. Counts of 0 and 1 move the
 * panel, higher ones fade the number over in place, and a new count above 0 also gets a banner.
 * The two stored tweens let a later call replace an animation that is still running.
 */
#include "battle/hud/QuestCriticalChainParam.h"

#include "app/screen/MVPManager.h"
#include "engine/Ui.h"
#include "engine/text/Text.h"

namespace VL {
namespace {

const RegisterComponent<QuestCriticalChainParam> REGISTRATION("QuestCriticalChainParam");

constexpr float HIDDEN_X = -380;
constexpr float PANEL_TIME = 1;
constexpr float BANNER_FADE_TIME = 0.5f;

}  // namespace

void QuestCriticalChainParam::Bind(Binder& children) { children(_chainNo, "chainNo"); }

void QuestCriticalChainParam::CallCriticalAnim(int chainNo) {
  if (chainNo < 2) {
    MoveObjTweenAnim(chainNo < 1, chainNo);
  } else {
    FadeNoTweenAnim(chainNo);
  }
  if (chainNo > 0 && chainNo != _oldNo) ShowBanner(chainNo, "CRITICAL");
}

void QuestCriticalChainParam::CallCompleteAnim(int chainNo) {
  FadeNoTweenAnim(chainNo);
  ShowBanner(chainNo, "COMPLETE");
}

void QuestCriticalChainParam::MoveObjTweenAnim(bool isClose, int chainNo) {
  // On closing, the last number stays readable while the panel slides out.
  if (!isClose) _chainNo->SetText(std::to_string(chainNo));
  _objAnim.Kill();
  _objAnim = Tween::MoveX(this, isClose ? HIDDEN_X : 0, PANEL_TIME);
}

void QuestCriticalChainParam::FadeNoTweenAnim(int chainNo) {
  _textAnim.Kill();
  // The number changes while it is invisible. The fade back in goes into _textAnim too, so that
  // the next call can stop either half.
  _textAnim = Tween::Fade(_chainNo, 0, PANEL_TIME).OnComplete(this, [this, chainNo] {
    _chainNo->SetText(std::to_string(chainNo));
    _textAnim = Tween::Fade(_chainNo, 1, PANEL_TIME);
  });
}

void QuestCriticalChainParam::ShowBanner(int chainNo, std::string_view word) {
  _oldNo = chainNo;
  const Ref<Node> banner = Instantiate("PartsCriticalEffect", MVPManager::Inst().SubCanvas());
  banner->Find("TurnText")->GetComponent<Text>()->SetText(std::string(word));
  // Nothing keeps the banner, so it destroys itself after fading in and out, 1 second in all.
  Tween::Fade(banner->Find("TurnBase"), 1, BANNER_FADE_TIME).SetLoops(2, Loop::Yoyo).OnComplete(banner, &Node::Destroy);
}

}  // namespace VL
