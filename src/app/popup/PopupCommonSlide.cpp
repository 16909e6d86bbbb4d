/*
 * Takes a notice from its opening to its own destruction. `Init` comes first, because it clears
 * the state of an earlier use and sets the texts. Opening starts the timer at once and, when the
 * band is open, a short wait before taps count. Both the timer and a tap end in `Close`, which
 * destroys the node after the closing animation.
 */
#include "app/popup/PopupCommonSlide.h"

#include "engine/Ui.h"
#include "engine/input/Input.h"
#include "engine/text/Text.h"

namespace VL {
namespace {

const RegisterComponent<PopupCommonSlide> REGISTRATION("PopupCommonSlide");

constexpr float TAP_DELAY = 0.5f;

}  // namespace

Ref<PopupCommonSlide> PopupCommonSlide::Show(std::string_view message, Action<> popupCloseCB) {
  const Ref<PopupCommonSlide> notice = Create();
  notice->Init(message, std::move(popupCloseCB));
  notice->CallOpenPopup();
  return notice;
}

void PopupCommonSlide::Bind(Binder& children) {
  children(_titleText, "titleText")(_subText, "subText")(_centerText, "centerText");
}

void PopupCommonSlide::Init(std::string_view message, Action<> popupCloseCB) {
  Reset(false);
  _centerText->SetText(std::string(message));
  _closeCB = std::move(popupCloseCB);
}

void PopupCommonSlide::Init(std::string_view titleMessage, std::string_view subMessage, float shownTime) {
  Reset(true);
  _shownTime = shownTime;
  _titleText->SetText(std::string(titleMessage));
  _subText->SetText(std::string(subMessage));
}

void PopupCommonSlide::Reset(bool twoLines) {
  _canClosePopup = false;
  _closeCB = {};
  _shownTime = SHOWN_TIME;
  _titleText->SetActive(twoLines);
  _subText->SetActive(twoLines);
  _centerText->SetActive(!twoLines);
  SetActive(false);
}

void PopupCommonSlide::CallOpenPopup(Action<> onComplete) {
  PopupBase::CallOpenPopup({this, [this, onComplete] {
                              StartTask(AllowTap());
                              onComplete();
                            }});
  // Started along with the opening: if a Slide band takes 0.4 s to open, taps count from about 0.9
  // s and the default notice closes at 2 s.
  _waitCoroutine = StartTask(CloseByItself());
}

Task PopupCommonSlide::CloseByItself() {
  co_await Seconds(_shownTime);
  Close();
}

Task PopupCommonSlide::AllowTap() {
  co_await Seconds(TAP_DELAY);
  _canClosePopup = true;
}

void PopupCommonSlide::Update() {
  if (_canClosePopup && Input::Inst().IsTouchBegan()) Close();
}

void PopupCommonSlide::Close() {
  // After a tap, the timer must not close the notice a second time.
  _waitCoroutine.Stop();
  // The animation starts first, so that the notice goes even if the callback throws or destroys it.
  CallClosePopup({this, [this] { DestroyNode(); }});
  // Taken out of the member before it runs, so that it cannot run twice.
  std::exchange(_closeCB, {})();
}

}  // namespace VL
