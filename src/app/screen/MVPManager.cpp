// The queue of screen changes and the state machine that carries them out.

#include "app/screen/MVPManager.h"

#include "app/PopupLoading.h"
#include "app/PopupTransition.h"
#include "app/screen/BPresenter.h"
#include "app/screen/CanvasHelper.h"
#include "app/screen/ScreenRoles.h"
#include "assets/AssetManager.h"
#include "base/Constants.h"
#include "base/IEnumerableExtention.h"
#include "base/Log.h"
#include "engine/Ui.h"
#include "engine/core/Guarded.h"
#include "engine/markup/Templates.h"
#include "platform/Device.h"

namespace VL {
namespace {

constexpr float SLIDE_TIME = 0.6f;
constexpr float MUSIC_FADE_TIME = 1;

// Null keeps whatever is playing.
const char* MusicOf(EUINames screen) {
  switch (screen) {
    case EUINames::UITitle: return "BGM/1";
    case EUINames::UIGachaTop: return "BGM/3";
    case EUINames::UIDownload:
    case EUINames::UIGachaResult: return "BGM/4";
    case EUINames::UIGuildPreparation: return "BGM/10";
    case EUINames::UIGuildBattle: return "BGM/11";
    case EUINames::UIOtherTop: return "BGM/2";
    // Other screens go by their scene root: those under Mypage share one track, and the rest leave
    // the music alone.
    default: return MVPManager::RootOf(screen) == MVPManager::SceneRoot::Mypage ? "BGM/2" : nullptr;
  }
}

Node& MakeScreen(std::string_view name, Node& canvas) {
  Node& view = Instantiate(name, canvas);
  // `FindOrCreateView` finds the screen again by this name.
  view.SetName(std::string(name));
  view.Fill();
  return view;
}

bool HasTemplate(EUINames screen) { return Templates::Inst().Has(ToString(screen)); }

}  // namespace

void MVPManager::ChangeView(TransitionType transitionType, EUINames un, ScreenContext context) {
  if (!HasTemplate(un)) {
    LogError(fmt::format("LoadViewAsync > {}", ToString(un)));
    return;
  }
  // A screen of another scene root is queued without a node, and `StepChange` later sends it
  // through `RootChange` instead of the fade phases.
  Enqueue(un, IsElsewhere(un) ? nullptr : FindOrCreateView(un), transitionType, std::move(context));
}

void MVPManager::ChangeView(EUINames un, ScreenContext context) {
  constexpr int EVENT_CLASS = 7;
  switch (un) {
    case EUINames::UIQuestTop: CallQuest(TransitionType::Fade, un); break;
    case EUINames::UIQuestEventTop: CallQuest(TransitionType::Slide, un, EVENT_CLASS); break;
    case EUINames::UIQuestMemoryStoneTop: CallQuest(TransitionType::Slide, un); break;
    default: ChangeView(TransitionType::Fade, un, std::move(context));
  }
}

void MVPManager::ChangeView(std::string_view viewName, ScreenContext context) {
  // An empty name is ignored silently, while an unknown one is logged.
  if (const std::optional<EUINames> screen = TryParseEUINames(viewName)) {
    ChangeView(*screen, std::move(context));
  } else if (!viewName.empty()) {
    LogError(fmt::format("LoadViewAsync > {}", viewName));
  }
}

// Both canvases are searched before a screen is made, so a live one is used again. A new screen
// without a scene root goes on the sub canvas.
Ref<Node> MVPManager::FindOrCreateView(EUINames screen) {
  const std::string_view name = ToString(screen);
  if (Ref<Node> view = CanvasHelper::FindOn(UICanvas(), name)) return view;
  if (Ref<Node> view = CanvasHelper::FindOn(SubCanvas(), name)) return view;
  return MakeScreen(name, RootOf(screen) == SceneRoot::None ? SubCanvas() : UICanvas());
}

void MVPManager::Enqueue(EUINames screen, Ref<Node> go, TransitionType type, ScreenContext context) {
  // Stays set until `StepChange` is on standby with an empty queue.
  PopupLoading::Inst().SetIsMVP(true);
  const bool first = !_stack.contains(screen);
  if (first) _stack[screen] = std::make_shared<MVPContent>();
  // There is one record per screen, and the queue holds pointers to it. If a screen is queued
  // twice before its turn, both entries therefore carry the later transition and context.
  const Record record = _stack.at(screen);
  *record = {screen, go, type, std::move(context), first};
  _reserve.push_back(record);
  // Hidden until its turn comes and `Enter` activates it.
  if (go) go->SetActive(false);
}

// A screen without a scene root belongs to whichever root is current.
bool MVPManager::IsElsewhere(EUINames screen) const {
  return RootOf(screen) != SceneRoot::None && RootOf(screen) != _sceneRoot;
}

Ref<Node> MVPManager::CurrentView() const { return _currentMvp ? _currentMvp->go : nullptr; }

// Gives `INVALID` also when the record is still there but its node is gone.
EUINames MVPManager::CurrentScreen() const { return CurrentView() ? _currentMvp->name : EUINames::INVALID; }

void MVPManager::Update() {
  StepChange();
  StepAP();
  StepTap();
}

// Takes at most one step per update. A normal change goes from standby through fade-out, unload
// and fade-in back to standby. `StateSwitching` marks the time a phase task is running: nothing
// happens here until that task sets the next state at its end.
void MVPManager::StepChange() {
  switch (_state) {
    case SteteStandBy:
      if (_reserve.empty()) {
        PopupLoading::Inst().SetIsMVP(false);
      } else {
        BeginChange();
      }
      break;
    case SteteFadeOut:
      // Set before the task starts, because the task sets the state itself and may get there
      // without waiting; assigning afterwards would undo that.
      _state = StateSwitching;
      StartTask(IsElsewhere(_reserve.front()->name) ? RootChange() : FadeOutPhase());
      break;
    case SteteUnload:
      if (!AssetManager::Inst().IsUnloading()) _state = SteteFadeIn;
      break;
    case SteteFadeIn:
      // A return to the title may have replaced the change that was faded out for.
      _state = IsElsewhere(_reserve.front()->name) ? SteteFadeOut : StateSwitching;
      if (_state == StateSwitching) StartTask(FadeInPhase());
      break;
    case StateSwitching: break;
  }
}

void MVPManager::BeginChange() {
  _state = SteteFadeOut;
  if (!CurrentView()) return;
  const MVPContent& next = *_reserve.front();
  if (IsScene(next.name)) LogError("Please call [_presenter.OnEnter(false, param);]");
  // An add-on lies over the current screen, which is therefore not left.
  if (next.transitionType != TransitionType::AddOn) _currentMvp->Presenter()->OnExit();
}

Task MVPManager::FadeOutPhase() {
  const Record next = _reserve.front();
  const TransitionType type = next->transitionType;
  // Fades hide the old screen once all is black. An add-on goes through black too but keeps the
  // old screen active, and the slides skip the black because both screens are seen moving.
  const bool hidesCurrent = type == TransitionType::Fade || type == TransitionType::FadeMask;
  if (CurrentView() && (hidesCurrent || type == TransitionType::AddOn)) {
    Signal black;
    PopupTransition::Inst().FadeIn(black.Raiser());
    co_await black;
    // Asked again, since the screen may have been destroyed during the fade.
    if (hidesCurrent && CurrentView()) CurrentView()->SetActive(false);
  }
  if (next->name == EUINames::UIMypage) DestroyPopups();
  AssetManager::Inst().Unload();
  _state = SteteUnload;
}

void MVPManager::DestroyPopups() {
  // A copy, because `DestroyNow` changes the list of children. Entries can turn null on the way,
  // when destroying one popup takes another with it. Nodes whose names start with "UI", as those
  // of the screens here do, are kept, and so are those on the ignore list.
  const std::vector<Ref<Node>> children = SubCanvas().CopyOfChildren();
  for (const Ref<Node>& child : children | std::views::reverse) {
    if (!child || child->Name().starts_with("UI") || ContainsTarget(DestroyIgnoreList, child->Name())) continue;
    child->DestroyNow();
  }
}

Task MVPManager::FadeInPhase() {
  // Remembered before `_currentMvp` moves on, because `Reveal` has to slide out or hide the old
  // screen.
  const Ref<Node> left = CurrentView();
  // Whatever a screen throws, the change goes on: a manager that stuck here would leave the game black for good.
  Guarded([&] { EnsureBar(_headerPresenter, EUINames::UIHeader); });
  Guarded([&] { EnsureBar(_footerPresenter, EUINames::UIFooter); });

  // A copy, because entering may queue the same screen again and so change its record.
  const MVPContent screen = *_reserve.front();
  // An add-on does not become the current screen, so `CloseAddonView` can go back to the one
  // beneath.
  if (screen.transitionType != TransitionType::AddOn) _currentMvp = _reserve.front();
  // Removed before `Enter`, where the screen may queue others or clear the queue through
  // `GoTitle`; popping later could take the wrong entry.
  _reserve.pop_front();

  if (screen.go) {
    Enter(screen);
    co_await Reveal(screen.transitionType, screen.go, left);
  } else {
    LogError(fmt::format("the object of {} is missing", ToString(screen.name)));
  }
  _state = SteteStandBy;
}

void MVPManager::EnsureBar(Ref<BPresenter>& bar, EUINames name) {
  // Tested at each change, so a bar that was destroyed or could not be made before gets another
  // try.
  if (bar) return;
  if (HasTemplate(name)) {
    bar = MakeScreen(ToString(name), UICanvas()).GetComponent<BPresenter>();
  } else {
    LogError(fmt::format("LoadSubUI > {}", ToString(name)));
  }
}

void MVPManager::Enter(const MVPContent& screen) {
  // Activated before `OnEnter`, because a view can run tasks only while its presenter is active.
  screen.go->SetActive(true);
  PlayMusicOf(screen.name);
  Guarded([&] { UpdateHeaderAndFooter(*screen.go); });
  screen.go->SetAsLastSibling();
  screen.go->SetPosition({});
  Guarded([&] { screen.Presenter()->OnEnter(screen.first, screen.context); });
  for (const Ref<BPresenter>& bar : {_headerPresenter, _footerPresenter}) {
    // The screen has just become the last sibling, so the bars are moved behind it in the order to
    // be drawn over it.
    if (bar) bar->GetNode().SetAsLastSibling();
  }
}

Task MVPManager::Reveal(TransitionType type, Ref<Node> entered, Ref<Node> left) {
  if (type == TransitionType::Hide && entered) entered->SetActive(false);
  // These two types show no transition, so the change is over at once.
  if (type == TransitionType::None || type == TransitionType::Hide) co_return;

  Signal done;
  // When a screen is entered again from itself, it must not be hidden or slid out as the old one.
  if (left == entered) left = nullptr;
  if (type == TransitionType::Slide || type == TransitionType::SlideRevirse) {
    if (!left || !entered) co_return;
    PopupTransition::Inst().SlideScreenOutSideView(*entered, *left, type == TransitionType::Slide, SLIDE_TIME,
                                                   done.Raiser());
  } else {
    if (left && type != TransitionType::AddOn) left->SetActive(false);
    PopupTransition::Inst().FadeOut(done.Raiser());
  }
  co_await done;
}

void MVPManager::PlayMusicOf(EUINames screen) {
  if (const char* music = MusicOf(screen)) AssetManager::Inst().LoadPlayAudio(music, true, true, MUSIC_FADE_TIME);
}

// Returns from an add-on to the screen beneath without calling its `OnEnter`: only its music, bars
// and visibility are restored. `fadeInAction` runs while the screen is black, so the caller can
// remove the add-on unseen, and the guard lets the fade-out follow even if it throws.
void MVPManager::CloseAddonView(Action<> fadeInAction) {
  PopupTransition::Inst().FadeIn({this, [this, fadeInAction] {
                                    if (const Ref<Node> current = CurrentView()) {
                                      PlayMusicOf(_currentMvp->name);
                                      UpdateHeaderAndFooter(*current);
                                      current->SetActive(true);
                                    }
                                    Guarded(fadeInAction);
                                    PopupTransition::Inst().FadeOut();
                                  }});
}

void MVPManager::GoTitle() {
  MVPManager& manager = Inst();
  // If the title is already current, it is entered again in place and nothing is queued.
  if (manager.IsScene(EUINames::UITitle)) {
    manager._currentMvp->Presenter()->OnEnter(false, {});
    return;
  }
  // Forgetting the records makes each screen count as first when it is next queued, and clearing
  // the queue drops the pending changes. `_currentMvp` shares ownership of its record, so the
  // screen being left can still get its `OnExit`.
  manager._stack.clear();
  manager._reserve.clear();
  manager.ChangeView(TransitionType::Fade, EUINames::UITitle);
}

void MVPManager::CallRedirect(EUINames un) { Inst().ChangeView(TransitionType::Fade, un); }

void MVPManager::Reload() {
  MVPManager& manager = Inst();
  // The screen is entered as if for the first time, with a copy of its context, because entering
  // may overwrite the record that holds it.
  if (manager.CurrentView())
    manager._currentMvp->Presenter()->OnEnter(true, ScreenContext(manager._currentMvp->context));
  // Only active popups with the reloading role are told. The loop runs over a copy because their
  // handlers may add or remove children.
  for (const Ref<Node>& child : manager.SubCanvas().CopyOfChildren()) {
    auto* popup = child && child->IsActive() ? child->GetComponent<ReloadingPopupRole>() : nullptr;
    if (popup) popup->OnScreenReloaded();
  }
}

void MVPManager::Twitter() { Device::Inst().OpenURL(Constants::GetSettings().socialUrl); }

}  // namespace VL
