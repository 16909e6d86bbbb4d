// The pot in which EP gathers, to be exchanged for books of experience.

#include "app/popup/PopupDialogSmall.h"
#include "assets/AssetManager.h"
#include "assets/AssetPaths.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/input/TouchArea.h"
#include "engine/text/Text.h"
#include "home/PointRecovery.h"
#include "home/mypage/MypagePresenter.h"
#include "master/DBManager.h"
#include "net/APIManager.h"
#include "net/replies/EventExchangeEP.h"
#include "player/UserDataManager.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

constexpr int POT_ID = 1;
constexpr float RecoverEPTime = 900;
constexpr float WOBBLE_DEGREES = -10;
constexpr float FLOAT_HEIGHT = 85;
constexpr float FLOAT_TIME = 5;

// The casts come before the division, as whole numbers would give 0 for every pot that isn't full:
// 45 of 60 is 0.75. A maximum of 0 gives an empty pot instead of a division by zero. The result
// isn't capped here, so EP above the maximum gives more than 1.
float Share(int ep, int maxEP) { return maxEP > 0 ? static_cast<float>(ep) / static_cast<float>(maxEP) : 0; }

// Writes a line for each reward, such as "name ×3", and then the closing sentence. A reward whose
// id has no item record is left out, and two rewards of the same item keep separate lines.
std::string ExchangeMessage(const std::vector<API::Reward>& items) {
  std::string message;
  for (const API::Reward& reward : items) {
    if (const StructItem* item = DBManager::Inst().GetItem_ID(reward.resource_id)) {
      message += item->name + fmt::format(" ×{}\n", reward.amount);
    }
  }
  return message + "を入手しました。";
}

}  // namespace

// The references are bound first because the click handler is attached through _expPotButton.
// Releasing a touch wobbles the pot and a click plays the sound, whatever the status. The status
// is read at the moment of the click, so changes made by the timer count at once.
void MypageView::BindExpPot(Binder& children) {
  children(_top.expPot, "expPot")(_top.expPotButton, "expPotButton")(_top.expValue, "expValue");
  children(_top.expTimerImage, "expTimerImage")(_top.expTimer, "expTimer");
  children.Get<TouchArea>("expPotButton").onUp.Add(this, &MypageView::CallPotAnimation);
  _top.expPotButton->OnClick(this, [this] {
    AssetManager::Inst().LoadPlaySE(AssetPaths::SE_EXP_POT);
    if (_expPotStatus == EXPPotStatus::CAN_GET) ExchangeEP();
  });
}

void MypageView::FillExpPot() {
  const auto status = UserDataManager::Inst()._user_status;
  _nowEP = status->ep;
  _top.expValue->SetFillAmount(Share(_nowEP, status->max_ep));
  if (_nowEP >= 1) _top.expTimerImage->SetActive(false);
  const StructExpPot* pot = DBManager::Inst().GetExpPots(POT_ID);
  // Without a record for the pot the threshold is the largest int, which keeps ordinary amounts of
  // EP from being exchanged.
  _firstThreshold = pot ? pot->threshold : std::numeric_limits<int>::max();
  // Comes last because it compares the EP and the threshold that were just set.
  SetExpPotButtonAction();
}

void MypageView::SetExpPotButtonAction() {
  // Reaching the threshold is enough: with a threshold of 100, 99 EP gives NO_DATA and 100 gives
  // CAN_GET.
  _expPotStatus = _nowEP >= _firstThreshold ? EXPPotStatus::CAN_GET : EXPPotStatus::NO_DATA;
}

void MypageView::CallPotAnimation() {
  _top.potTweener.Kill();
  // A wobble stopped halfway leaves the pot tilted, and the next one would start from that angle.
  _top.expPot->SetRotation(0);
  _top.potTweener = Tween::PunchRotation(_top.expPot, WOBBLE_DEGREES, 1.5f, 5, 0.5f);
}

void MypageView::ExchangeEP() {
  APIManager::Inst().SendUserExchangeEPApi().Then(this, [this](const Json& reply) {
    // The pot is redrawn from the stored user status, not from the reply, which serves only to
    // list the items.
    FillExpPot();
    Owner().ResetEPTimer();
    ShowExchangedItems(reply);
  });
}

void MypageView::ShowExchangedItems(const Json& reply) {
  const API::EventExchangeEP exchange(reply);
  // Leaves before the flag is set, since without a dialog no callback would clear it.
  if (exchange.items.empty()) return;
  _isTempAutoStop = true;
  PopupDialogSmall::Tell("EXP POT", ExchangeMessage(exchange.items), {this, [this] { _isTempAutoStop = false; }});
}

// Recomputes the EP from the system time on each pass instead of counting, so slow frames add no
// error. The loop ends at full EP, without recovery data or without a user status, and a balloon
// still waiting at its place then floats away.
Task MypageView::UpdateEPTimer() {
  UserDataManager& player = UserDataManager::Inst();
  std::optional<int> shownSeconds;
  while (const auto status = player._user_status) {
    // With no recovery under way there is nothing to count down, so the pot is drawn full.
    if (!status->latest_ep || !status->epEndAt) {
      _top.expValue->SetFillAmount(1);
      break;
    }
    co_await NextFrame();
    const PointRecovery ep = PointRecovery::At(player.GetSystemTime(), *status->epEndAt, status->max_ep,
                                               status->latest_ep->interval, RecoverEPTime);
    _nowEP = ep.points;
    SetExpPotButtonAction();
    _top.expTimer->SetText(ep.CountdownText());
    _top.expValue->SetFillAmount(Share(_nowEP, status->max_ep));
    if (ep.isFull) break;

    if (ep.secondsToNext > 0) {
      _top.expTimerImage->SetActive(true);
    } else if (shownSeconds != 0) {
      // Only once for each point, or the flight that has just begun would be cut short.
      Tween::KillMotion(_top.expTimerImage, true);
      FloatBalloonUp();
    }
    shownSeconds = ep.secondsToNext;
    co_await NextFrame();
  }
  FloatBalloonUp();
}

void MypageView::FloatBalloonUp() {
  const Ref<Node> balloon = _top.expTimerImage;
  // A balloon above its resting place is already flying, so the call that follows the loop in
  // UpdateEPTimer doesn't start a second flight.
  if (!balloon->IsActive() || balloon->Position().y > 0) return;
  Tween::MoveY(balloon, FLOAT_HEIGHT, FLOAT_TIME).OnComplete(balloon, [balloon] {
    balloon->SetActive(false);
    // Back at the origin the balloon passes the height test above, ready for the next point.
    balloon->SetPosition({});
  });
  Tween::PunchRotation(balloon, WOBBLE_DEGREES, FLOAT_TIME, 2);
}

}  // namespace VL
