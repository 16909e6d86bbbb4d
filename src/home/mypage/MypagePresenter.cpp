/*
 * Runs the home screen: an entry requests the home data, the model takes it in, and OnSetData
 * fills the view. SetMypageTimer then starts the timers and banner downloads, at once if the
 * screen is active and otherwise from OnEnable, with `_isRequestBanner` remembering that they are
 * due. OnExit stops the timers and hides the noted popups. SavePopup and ActivePopup are a pair
 * for hiding popups and bringing them back.
 */
#include "home/mypage/MypagePresenter.h"

#include "app/screen/MVPManager.h"
#include "assets/FullSizeImagePoolLoader.h"
#include "base/Constants.h"
#include "base/Log.h"
#include "engine/Ui.h"
#include "home/FindScreen.h"
#include "home/HomeLinks.h"
#include "home/header/HeaderView.h"
#include "home/profile/PopupProfile.h"
#include "net/APIManager.h"
#include "player/UserDataManager.h"

namespace VL {
namespace {

const RegisterComponent<MypagePresenter> REGISTRATION("MypagePresenter");

constexpr float GVG_TIMER_INTERVAL = 0.05f;

}  // namespace

Ref<MypagePresenter> MypagePresenter::Find() { return FindScreen<MypagePresenter>(); }

void MypagePresenter::OnEnter(bool first, const ScreenContext&) {
  const auto show = [this, first](const ScreenContext& reply) {
    _model.SetData(first, reply);
    HeaderView::SetButtonActive(true);
  };
  APIManager::Inst()
      .SendHomeTopApi()
      .Then(this, [show](const Json& reply) { show(ScreenContext(std::in_place_type<Json>, reply)); })
      .OnCode(this, [show] { show({}); })
      .OnFailure([](const std::string& error) { LogError(error); });
}

void MypagePresenter::OnSetData() {
  _model.savePopup.clear();
  _view.SetData(_model);
  _isRequestBanner = true;
  if (IsActiveInHierarchy()) SetMypageTimer();
}

void MypagePresenter::OnEnable() {
  // Being enabled without new data starts nothing, because SetMypageTimer clears the flag.
  if (_isRequestBanner) SetMypageTimer();
}

void MypagePresenter::SetMypageTimer() {
  _isRequestBanner = false;
  LoadBanners();
  RestartMovePickup();
  // Stopped before the branch, because with no entries no new task replaces it, and the old one
  // would write over the emptied timer.
  _gvgTimer.Stop();
  if (_model.eventHomeIndex.guild_battle_entries.empty()) {
    _view.SetGvGTimer({});
  } else {
    _gvgTimer = StartTask(CountGvGTimer());
  }
  ResetEPTimer();
}

void MypagePresenter::LoadBanners() {
  auto& loader = GetNode().GetOrAddComponent<FullSizeImagePoolLoader>();
  const auto queue = [&](const std::vector<HomeBanner>& banners, BannerType type, const std::string& folder,
                         auto show) {
    for (size_t i = 0; i < banners.size(); ++i) {
      // The index is bound now and the texture arrives later. The view's banners were filled from
      // the same lists in the same order, so the index finds the right one whichever download ends
      // first.
      loader.LoadImageBanner(type, folder + banners[i].image, {this, std::bind_front(show, &_view, i)});
    }
  };
  const API::EventHomeIndex& home = _model.eventHomeIndex;
  queue(home.banner_pickup, BannerType::EVENT, Constants::BannerPickupPath(), &MypageView::CreateDownloadPickUpBanner);
  queue(home.m_banner_extra, BannerType::EXTRA, Constants::BannerExtraPath(), &MypageView::CreateDownloadExtraBanner);
  loader.CallLoadImage();
}

void MypagePresenter::RestartMovePickup() {
  _pickupRotation.Stop();
  _pickupRotation = StartTask(_view.AutoMovePickUpPage());
}

void MypagePresenter::ResetEPTimer() {
  _epTimer.Stop();
  _epTimer = StartTask(_view.UpdateEPTimer());
}

Task MypagePresenter::CountGvGTimer() {
  const API::EventHomeIndex& home = _model.eventHomeIndex;
  // The slots are worked out once per task, so a new reply takes effect through the restart in
  // SetMypageTimer.
  const auto battle = ArenaSlot::Between(home.battle_begin_at, home.battle_end_at);
  const auto entries = ArenaSlot::OfEntries({home.guild_battle_entries.begin(), home.guild_battle_entries.end()});
  while (true) {
    const TimeSpan now = UserDataManager::Inst().GetSystemTime().TimeOfDay();
    // Runs about twenty times a second. The view restyles the timer only when the type changes.
    _view.SetGvGTimer(CountDownToArena(_model.IsInMatchedBattle(), battle, entries, now));
    co_await Seconds(GVG_TIMER_INTERVAL);
  }
}

void MypagePresenter::OnExit() {
  Dispose();
  HideSavedPopups();
}

void MypagePresenter::HideSavedPopups() {
  for (const Ref<Node>& popup : _model.savePopup) {
    // A popup may have been destroyed since it was noted, which leaves its reference empty.
    if (popup) popup->SetActive(false);
  }
}

void MypagePresenter::Dispose() {
  for (const TaskHandle& timer : {_pickupRotation, _gvgTimer, _epTimer}) timer.Stop();
  _model.Dispose();
  _view.Reset();
}

void MypagePresenter::SavePopup() {
  for (Node& popup : MVPManager::Inst().SubCanvas().Children()) {
    // Adds only what is not noted yet. If A is noted and A and B are now open, the list becomes A
    // and B, without a second A.
    if (popup.IsActive() && std::ranges::count(_model.savePopup, &popup) == 0) _model.savePopup.emplace_back(popup);
  }
  // A profile may also lie over another screen, and then there is no leaving of this one to hide it.
  if (!MVPManager::Inst().IsScene(EUINames::UIMypage)) HideSavedPopups();
}

void MypagePresenter::ActivePopup() {
  std::vector<Ref<Node>> others;
  PopupProfile* profile = nullptr;
  for (const Ref<Node>& popup : _model.savePopup) {
    if (!popup) continue;
    // The profile is set apart because it has to be fetched again, while the others only need to
    // be shown.
    if (auto* found = popup->GetComponent<PopupProfile>()) {
      profile = found;
    } else {
      others.push_back(popup);
    }
  }
  // The list is captured by value because Reopen may call this after ActivePopup has returned.
  // Each popup is checked again, as it may be gone by then.
  const auto showOthers = [others] {
    for (const Ref<Node>& popup : others) {
      if (popup) popup->SetActive(true);
    }
  };
  // The popups that lay under the profile come back with it, not alone while its details are fetched.
  if (!profile) return showOthers();
  profile->Reopen({this, showOthers});
}

}  // namespace VL
