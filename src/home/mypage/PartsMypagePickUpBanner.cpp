/*
 * Runs one banner page in two steps: Init sets the label and both actions and clears the picture,
 * then SetBannerImage shows the page with its sprite or hides it.
 */
#include "home/mypage/PartsMypagePickUpBanner.h"

#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/input/TouchArea.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PartsMypagePickUpBanner> REGISTRATION("PartsMypagePickUpBanner");

}  // namespace

void PartsMypagePickUpBanner::Bind(Binder& children) {
  children(_obj, "banner")(_bannerImage, "bannerImage")(_bannerButton, "bannerButton");
  // Looks the action up at the tap, so Init can replace it without binding again.
  children.Get<TouchArea>(".").onClick.Add(this, [this] { _bannerTouchAction(); });
}

void PartsMypagePickUpBanner::Init(std::string_view buttonName, Action<> buttonAction, Action<> bannerTouchAction) {
  _obj->SetActive(true);
  _bannerImage->SetSprite(nullptr);
  _bannerButton->SetLabel(buttonName);
  _bannerButton->SetOnClick(std::move(buttonAction));
  _bannerTouchAction = std::move(bannerTouchAction);
}

void PartsMypagePickUpBanner::SetBannerImage(SpritePtr sprite) {
  // The test has to precede the move, which may leave the pointer null.
  _obj->SetActive(sprite != nullptr);
  _bannerImage->SetSprite(std::move(sprite));
}

}  // namespace VL
