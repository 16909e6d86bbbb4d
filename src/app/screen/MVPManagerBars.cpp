// The header and footer, and what else the manager does on every frame.

#include "app/PartsTouchEffect.h"
#include "app/screen/BPresenter.h"
#include "app/screen/MVPManager.h"
#include "app/screen/ScreenRoles.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "player/PushNotification.h"
#include "player/UserDataManager.h"

namespace VL {
namespace {

// Null both for an empty reference and for a presenter that does not play this role, so callers
// test the result once.
template <class Role>
Role* As(const Ref<BPresenter>& presenter) {
  return dynamic_cast<Role*>(presenter.Get());
}

// Counts from the player data's system time, not the device clock. A missing or past end gives 0
// or less and cancels the notice; 90.5 seconds ahead schedules it for 90.
void ScheduleFullAPNotice(const std::optional<DateTime>& apEndAt) {
  using LocalPushID = PushNotification::LocalPushID;
  const double seconds = apEndAt ? (*apEndAt - UserDataManager::Inst().GetSystemTime()).TotalSeconds() : 0;
  if (seconds > 0) {
    PushNotification::Inst().ScheduleLocalNotification(LocalPushID::AP, "APが全回復しました！",
                                                       static_cast<int>(seconds));
  } else {
    PushNotification::Inst().CancelPushNotification(LocalPushID::AP);
  }
}

}  // namespace

// The node's name decides about the footer: UIQuestTop has root Mypage and gets one, UIQuestBattle
// has root QuestStep and gets none. An unknown name counts as INVALID, whose root is None, so it
// has no footer either.
void MVPManager::UpdateHeaderAndFooter(Node& go) {
  const ScreenContext screen = Ref<Node>(go);
  if (_headerPresenter) _headerPresenter->OnEnter(true, screen);
  const bool hasFooter = RootOf(TryParseEUINames(go.Name()).value_or(EUINames::INVALID)) == SceneRoot::Mypage;
  if (_footerPresenter) _footerPresenter->OnEnter(hasFooter, hasFooter ? screen : ScreenContext());
}

void MVPManager::RefreshHeader() {
  // `Exists()` has to come first, because `Inst()` dereferences the shared reference.
  if (HeaderRole* header = Exists() ? As<HeaderRole>(Inst()._headerPresenter) : nullptr) header->UpdateData();
}

void MVPManager::SetGvGEntries(bool is_gvg_active, std::vector<int> guild_battle_entries,
                               std::optional<DateTime> battle_begin_at, std::optional<DateTime> battle_end_at) {
  // Without a footer the entries are dropped, not kept for a later one.
  if (FooterRole* footer = As<FooterRole>(_footerPresenter)) {
    footer->SetGvGEntries(is_gvg_active, std::move(guild_battle_entries), battle_begin_at, battle_end_at);
  }
}

void MVPManager::StepAP() {
  if (!IsUpdateAP) return;
  const auto status = UserDataManager::Inst()._user_status;
  HeaderRole* header = As<HeaderRole>(_headerPresenter);
  if (!status || !header) return;
  // Cleared only here, past the checks above, so a change flagged before the player's status or
  // the header exists waits for a later frame.
  IsUpdateAP = false;
  ScheduleFullAPNotice(status->apEndAt);
  // The old countdown ends before the new one starts, or two would drive the same header.
  _apCountdown.Stop();
  _apCountdown = StartTask(header->UpdateAPTimer());
}

void MVPManager::StepTap() {
  if (!Input::Inst().IsTouchBegan()) return;
  const Ref<PartsTouchEffect> effect = PartsTouchEffect::Create(FrontCanvas());
  effect->GetNode().SetWorldPosition(Input::Inst().Position());
  effect->Init();
}

}  // namespace VL
