/*
 * Fills the header with the player's gems, coins and AP. SetData decides by scene root and screen
 * what is visible, then has UpdateData write the values taken straight from the user record.
 * UpdateAPTimer is a separate task that works out the AP frame by frame and shows it through
 * ShowAP, which also stores it in NowAP for the recovery popup. These methods read the record from
 * UserDataManager at each use and stop when there is none.
 */
#include "home/header/HeaderView.h"

#include "app/screen/MVPManager.h"
#include "app/screen/SharedScreenState.h"
#include "base/Strings.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "home/FindScreen.h"
#include "home/Openers.h"
#include "home/PointRecovery.h"
#include "home/header/HeaderPresenter.h"
#include "inventory/PopupUseAPItem.h"
#include "platform/Device.h"
#include "player/UserDataManager.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

using SceneRoot = MVPManager::SceneRoot;

constexpr float TALLEST_FILLED_NOTCH = 100;
constexpr int PIECES_PER_AP = 5;
constexpr int LAST_GUIDED_TUTORIAL_SCENE = 1;

bool ShowsPanel(SceneRoot root, EUINames screen) {
  if (root == SceneRoot::Mypage) return screen != EUINames::UIGachaResult;
  return screen == EUINames::UIHeader || screen == EUINames::UIQuestStep;
}

void OpenAPRecovery() {
  const auto status = UserDataManager::Inst()._user_status;
  // With latest_ap set, the countdown may have moved past the record's own ap, so the value last
  // shown is passed on.
  PopupUseAPItem::Open(status->latest_ap ? SharedScreenState::Inst().NowAP : status->ap);
}

}  // namespace

void HeaderView::SetButtonActive(bool isActive) {
  // The header may not be found, and then there are no buttons to switch.
  if (auto* header = FindScreen<HeaderPresenter>()) header->GetView().ShowButtons(isActive);
}

void HeaderView::Bind(Binder& children) {
  children(_bg, "bg")(_top, "top")(_player.obj, "player");
  children(_player.gem, "gem")(_player.gemBuyButton, "gemBuyButton")(_player.coin, "coin");
  children(_player.apValue, "apValue")(_player.apText, "apText")(_player.apRecoverTimeText, "apRecoverTimeText");
  children(_player.apTips, "apTip")(_player.useAPItem, "useAPItem");
  _player.gemBuyButton->OnClick([] { Openers::Open(Opener::StoneShop); });
  _player.useAPItem->OnClick(OpenAPRecovery);
}

void HeaderView::SetData(const HeaderModel& model) {
  MVPManager::Inst().IsUpdateAP = true;
  _presenter->SetActive(model._mainView.has_value());
  if (!model._mainView) return;

  const SceneRoot root = MVPManager::GetSceneRoot();
  if (root == SceneRoot::Mypage) {
    const auto notch = Device::Inst().SafeAreaInsets();
    // Both insets count together: 50 + 34 = 84 keeps the background, 70 + 34 = 104 hides it, and
    // exactly 100 still keeps it.
    _bg->SetActive(notch.top + notch.bottom <= TALLEST_FILLED_NOTCH);
  } else {
    _top->SetActive(root != SceneRoot::Title);
  }

  const auto status = UserDataManager::Inst()._user_status;
  _player.obj->SetActive(status && ShowsPanel(root, *model._mainView));
  // This also guards the lines below against a missing record, since the panel is made active only
  // when status is set.
  if (!_player.obj->IsActive()) return;
  // At scene 1 or lower both buttons stay hidden; from scene 2 on they show.
  ShowButtons(status->tutorial_scene > LAST_GUIDED_TUTORIAL_SCENE);
  UpdateData();
}

void HeaderView::ShowButtons(bool isActive) {
  _player.gemBuyButton->SetActive(isActive);
  _player.useAPItem->SetActive(isActive);
}

void HeaderView::UpdateData() {
  const auto status = UserDataManager::Inst()._user_status;
  if (!status) return;
  _player.gem->SetText(Strings::Grouped(status->GetGem()));
  _player.coin->SetText(Strings::Grouped(status->GetGold()));
  for (int i = 0; i < std::ssize(_player.apTips); ++i) {
    // Only the pieces left over from whole groups of five are lit: 13 fragments give 13 % 5 = 3,
    // so the first three pictures.
    const bool isLit = i < status->ap_fragment % PIECES_PER_AP;
    _player.apTips[i]->LoadSprite(isLit ? "Textures/ui/header/ap_piece_1" : "Textures/ui/header/ap_piece");
  }
}

// Ends by itself when the record is gone, when there is nothing to count or when AP is full. After
// that it has to be started again for the display to follow a change of AP.
Task HeaderView::UpdateAPTimer() {
  UserDataManager& player = UserDataManager::Inst();
  while (const auto status = player._user_status) {
    const int maxAP = status->max_ap;
    // Without recovery data, or with points above the maximum, there is no countdown to run. The
    // record's ap is shown with a full gauge and no time.
    if (!status->latest_ap || !status->apEndAt || status->latest_ap->point > maxAP) {
      ShowAP(status->ap, maxAP, 1, "");
      co_return;
    }
    // Worked out anew from the end time in each frame instead of being counted up, so skipped
    // frames cause no drift.
    const PointRecovery ap =
        PointRecovery::At(player.GetSystemTime(), *status->apEndAt, maxAP, status->latest_ap->interval, RecoverAPTime);
    // The casts keep the fraction, so 30 of 120 gives 0.25 where whole numbers would give 0.
    // Taking at least 1 avoids dividing by a maximum of zero.
    ShowAP(ap.points, maxAP, static_cast<float>(ap.points) / static_cast<float>(std::max(maxAP, 1)),
           ap.CountdownText());
    if (ap.isFull) co_return;
    co_await NextFrame();
  }
}

void HeaderView::ShowAP(int ap, int maxAP, float gauge, std::string_view countdown) {
  SharedScreenState::Inst().NowAP = ap;
  // Clamping keeps the bar's width between MinValue and MaxValue, even if the points exceed the
  // maximum.
  _player.apValue->SetSize({Lerp(MinValue, MaxValue, Clamp01(gauge)), ApHeight});
  _player.apText->SetText(fmt::format("{}/{}", ap, maxAP));
  _player.apRecoverTimeText->SetText(countdown);
  _player.apRecoverTimeText->SetActive(!countdown.empty());
}

}  // namespace VL
