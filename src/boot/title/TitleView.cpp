/*
 * Shows the title as layers that fade over one another: logos, tips, then the title over its
 * picture. The presenter plays the animation coroutines in turn and reads `logoSkip` and
 * `tipsSkip` to learn whether a tap may cut one short. `_isTitleAnimMode` becomes true when the
 * title first appears and changes how the tips step and a late picture behave from then on. A
 * second coroutine runs beside these and fades the logo ground whenever a popup opens or the last
 * one closes.
 */
#include "boot/title/TitleView.h"

#include "app/popup/Popup.h"
#include "app/screen/BPresenter.h"
#include "app/screen/MVPManager.h"
#include "assets/FullSizeImagePoolLoader.h"
#include "assets/OSInfo.h"
#include "base/Constants.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/input/Button.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "master/DBManager.h"
#include "master/Records.h"
#include "platform/Device.h"
#include "player/UserDataManager.h"

namespace VL {
namespace {

constexpr std::string_view USER_ID_KEY = "user_id";
constexpr float LAYER_FADE_TIME = 0.5f;
constexpr float READING_TIME = 3;
constexpr float GROUND_FADE_TIME = 0.25f;

/// Takes over from a fade that is still running.
void FadeTo(const Ref<Node>& layer, float alpha, float seconds) {
  Tween::KillFade(layer);
  Tween::Fade(layer, alpha, seconds);
}

}  // namespace

void TitleView::Bind(Binder& children) {
  children(_eventTitleTopBG, "eventTitleTopBG")(_backGround, "backGround")(_bgButton, "bgButton")(_tips, "tips");
  children(_title.group, "title")(_title.tapToStart, "tapToStart")(_title.supportButton, "supportButton");
  children(_title.appVersion, "appVersion")(_title.id, "playerId")(_logo.logo, "logo")(_logo.morvik, "morvik");
  children(_logo.ground, "logoGround");
}

void TitleView::Init(BPresenter& presenter) {
  BView::Init(presenter);
  _title.appVersion->SetText("Version." + OSInfo::Inst().GetAppVer());
  // Shows the stored ID until the login brings one, and gives the support button its action before
  // then.
  SetUserID(Device::Inst().Prefs().GetInt(USER_ID_KEY));
}

void TitleView::WatchPopups() {
  _popupWatch.Stop();
  _popupWatch = StartTask(ClearGroundUnderPopups());
}

// A dialog at launch (a failed login, maintenance) comes while the logos are still up; it then stands on the night
// backdrop like any other popup, rather than on the pale ground greyed by its scrim.
Task TitleView::ClearGroundUnderPopups() {
  // A ground left partly faded counts as covered: at alpha 0.4 with no popup open, the first pass
  // sees a difference and fades it back to 1.
  bool isCovered = _logo.ground->Alpha() < 1;
  while (true) {
    // Acts on a change only; starting the fade anew each frame would keep it from finishing.
    if (IsPopupShown() != isCovered) {
      isCovered = !isCovered;
      FadeTo(_logo.ground, isCovered ? 0 : 1, GROUND_FADE_TIME);
    }
    co_await NextFrame();
  }
}

bool TitleView::IsPopupShown() {
  for (const Node& child : MVPManager::Inst().SubCanvas().Children()) {
    const Popup* popup = child.GetComponent<Popup>();
    // A popup can be present without being open, so finding one among the children is not enough.
    if (popup && popup->IsOpen()) return true;
  }
  return false;
}

void TitleView::SetData(Action<> onTap) {
  _bgButton->SetOnClick(std::move(onTap));
  LoadTitlePicture();
}

void TitleView::SetUserID(int user_id) {
  _title.id->SetText(user_id > 0 ? fmt::format("ID：{}", user_id) : "ID：");
  Device::Inst().Prefs().SetInt(USER_ID_KEY, user_id);
  Device::Inst().Prefs().Save();
  // The action holds the ID by value, so it has to be set again whenever the ID changes.
  _title.supportButton->SetOnClick(this, [user_id] {
    MVPManager::Inst().ChangeView(TransitionType::AddOn, EUINames::UIOtherTop, OtherTopContext{user_id, false});
  });
}

void TitleView::LoadTitlePicture() {
  _eventTitleTopBG->LoadSprite("Textures/ui/title/title_bg_2");
  const auto pictures = DBManager::Inst().GetTitlePic_Available(UserDataManager::Inst().GetSystemTime());
  const bool hasEventPicture = !pictures.empty() && !pictures.back().image_path.empty();
  // With an event picture due, this node stays inactive until the texture arrives, and `TitleAnim`
  // reads that as nothing to fade to yet.
  _eventTitleTopBG->SetActive(!hasEventPicture);
  if (!hasEventPicture) return;

  // After a return to the title the default picture has faded, and nothing else is there while this one loads.
  Tween::KillFade(_backGround);
  _backGround->SetAlpha(1);
  auto& loader = _presenter->GetNode().GetOrAddComponent<FullSizeImagePoolLoader>();
  loader.LoadImageBanner(BannerType::TITlE_TOP, Constants::BannerTitleTopPath() + pictures.back().image_path,
                         {this, &TitleView::ShowTitlePicture});
  loader.CallLoadImage();
}

void TitleView::ShowTitlePicture(const TexturePtr& texture) {
  // Without a texture `_backGround` stays visible as the title's picture.
  if (!texture) return;
  _eventTitleTopBG->SetSprite(std::make_shared<Sprite>("title_top", texture));
  _eventTitleTopBG->SetActive(true);
  // Before the title has appeared, the fade is left to `TitleAnim`.
  if (_isTitleAnimMode) FadeTo(_backGround, 0, 1);
}

Task TitleView::LogoAnim() {
  // Keeps the title's support button from taking taps while the logos cover it.
  _title.group->SetBlocksTouches(false);
  _logo.logo->SetAlpha(1);
  co_await Seconds(1);
  FadeTo(_logo.morvik, 1, 1);
  co_await Seconds(1);
  // Skipping is possible after 2 seconds; left alone, this step lasts 5.
  logoSkip = true;
  co_await Seconds(READING_TIME);
}

Task TitleView::LogoEndAnim() {
  FadeTo(_logo.morvik, 0, LAYER_FADE_TIME);
  co_await Seconds(LAYER_FADE_TIME);
  // Must be active before `TipsAnim` fades the logo layer away above it.
  _tips->SetActive(true);
}

Task TitleView::TipsAnim() {
  // After a return to the title, it is the title layer that the logos uncover.
  _title.group->SetBlocksTouches(_isTitleAnimMode);
  FadeTo(_logo.logo, 0, LAYER_FADE_TIME);
  co_await Seconds(LAYER_FADE_TIME);
  // Skipping is possible after half a second, once the tips are uncovered; left alone, this step
  // lasts 3.5 seconds.
  tipsSkip = true;
  co_await Seconds(READING_TIME);
}

Task TitleView::TipsEndAnim() {
  FadeTo(_tips, 0, LAYER_FADE_TIME);
  co_await Seconds(LAYER_FADE_TIME);
}

Task TitleView::TitleAnim() {
  // If the event picture is still loading, `_backGround` stays, and `ShowTitlePicture` fades it
  // later because the flag below is then true.
  if (_eventTitleTopBG->IsActive()) FadeTo(_backGround, 0, 0.2f);
  _isTitleAnimMode = true;
  _title.group->SetBlocksTouches(true);
  FadeTo(_title.group, 1, LAYER_FADE_TIME);
  co_await Seconds(LAYER_FADE_TIME);
}

Task TitleView::TitleMainAnim() {
  constexpr float BLINK_TIME = 0.7f;
  while (true) {
    FadeTo(_title.tapToStart, 0.1f, BLINK_TIME);
    co_await Seconds(BLINK_TIME);
    FadeTo(_title.tapToStart, 1, BLINK_TIME);
    // Longer than the fade, so the text rests at full strength for 0.3 seconds; one blink takes
    // 1.7.
    co_await Seconds(1);
  }
}

}  // namespace VL
