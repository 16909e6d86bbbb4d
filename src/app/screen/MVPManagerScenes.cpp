// Scene roots: making one, starting in it, and handing a change over to another.

#include "app/ApplicationCustom.h"
#include "app/PopupTransition.h"
#include "app/screen/BPresenter.h"
#include "app/screen/CanvasHelper.h"
#include "app/screen/MVPManager.h"
#include "base/Log.h"
#include "engine/core/Guarded.h"
#include "engine/core/Signal.h"
#include "engine/scene/Stage.h"
#include "player/UserDataManager.h"

namespace VL {
namespace {

using SceneRoot = MVPManager::SceneRoot;

// What the managers of all scenes share.
struct AcrossScenes : Service {
  static AcrossScenes& Inst() { return Engine::Inst().Use<AcrossScenes>(); }

  // Replaced by each manager as it awakes.
  Ref<MVPManager> instance;
  Ref<Node> frontCanvas;
  // Carries a change from the manager that is leaving to the one that starts next, which takes it
  // out.
  std::shared_ptr<MVPContent> nextSceneMvp;
};

struct SceneInfo {
  const char* name;
  EUINames ownScreen;
};

const SceneInfo& InfoOf(SceneRoot root) {
  // Indexed by the value of `SceneRoot`, so the rows must keep the order of that enum.
  static constexpr SceneInfo SCENES[] = {{"None", EUINames::INVALID},
                                         {"Title", EUINames::UITitle},
                                         {"Mypage", EUINames::UIMypage},
                                         {"QuestStep", EUINames::UIQuestStep},
                                         {"GuildBattle", EUINames::UIGuildBattle}};
  return SCENES[static_cast<int>(root)];
}

void SetUpLogger(bool enabled, LogLevel lowestLevel) {
  // Without a logger the settings are dropped, not kept for one made later.
  if (!Logger::Exists()) return;
  Logger::Inst().enabled = enabled;
  Logger::Inst().lowestLevel = lowestLevel;
}

}  // namespace

MVPManager& MVPManager::Inst() { return *AcrossScenes::Inst().instance; }

// The engine is tested first, because the shared record is reached through it.
bool MVPManager::Exists() { return Engine::Exists() && AcrossScenes::Inst().instance; }

MVPManager::MVPManager(SceneRoot root, Node& mainCanvas, Node& subCanvas)
    : _sceneRoot(root), _uiCanvasSafeArea(mainCanvas), _subCanvasSafeArea(subCanvas) {}

Node& MVPManager::LoadScene(SceneRoot root) {
  Node& scene = Stage::Inst().AddScene(InfoOf(root).name, false);
  Node& mainCanvas = CanvasHelper::CreateCanvas(scene, "MainCanvas", MAIN_ORDER);
  Node& subCanvas = CanvasHelper::CreateCanvas(scene, "SubCanvas", SUB_ORDER);
  scene.AddComponent<MVPManager>(root, mainCanvas, subCanvas);
  return scene;
}

Node& MVPManager::FrontCanvas() {
  Ref<Node>& canvas = AcrossScenes::Inst().frontCanvas;
  // Made on first use, under the persistent node, and made again if the reference has become
  // empty.
  if (!canvas) canvas = CanvasHelper::CreateCanvas(Stage::Inst().Persistent(), "FrontCanvas", FRONT_ORDER);
  return *canvas;
}

// A screen that is not listed belongs to Mypage, and so also gets the footer. A new screen that
// needs another root, or none, must be added here.
SceneRoot MVPManager::RootOf(EUINames screen) {
  switch (screen) {
    case EUINames::UITitle: return SceneRoot::Title;
    case EUINames::UIQuestStep:
    case EUINames::UIQuestBattle: return SceneRoot::QuestStep;
    case EUINames::UIGuildBattle: return SceneRoot::GuildBattle;
    case EUINames::INVALID:
    case EUINames::UIDownload:
    case EUINames::UIHeader:
    case EUINames::UIFooter:
    case EUINames::UIScenario:
    case EUINames::UIOtherTop: return SceneRoot::None;
    default: return SceneRoot::Mypage;
  }
}

void MVPManager::SetupRel() { SetUpLogger(false, LogLevel::ERROR); }
void MVPManager::SetupStg() { SetUpLogger(true, LogLevel::ERROR); }
void MVPManager::SetupDev() { SetUpLogger(true, LogLevel::PLAIN); }

void MVPManager::Awake() {
  // Comes first, because entering a screen below may already reach for `Inst()`.
  AcrossScenes::Inst().instance = this;
  SetupRel();
  ApplicationCustom::Inst().SetStatusBarState(ApplicationCustom::States::TranslucentOverContent);
  ApplicationCustom::Inst().SetNavigationBarState(ApplicationCustom::States::Hidden);
  // The exchange empties the shared record, so a later scene cannot enter the same screen again by
  // mistake.
  if (_sceneRoot != SceneRoot::None) EnterFirstScreen(std::exchange(AcrossScenes::Inst().nextSceneMvp, nullptr));
}

// Queues what a new scene shows first. If UIQuestBattle is handed to the QuestStep scene,
// UIQuestStep is queued before it, so that the root's own screen is entered first. Otherwise the
// own screen comes alone: at once for the title or when the player data is there, else after
// loading it.
void MVPManager::EnterFirstScreen(const Record& handedOver) {
  const EUINames ownScreen = InfoOf(_sceneRoot).ownScreen;
  if (handedOver && handedOver->name != ownScreen) {
    ChangeView(TransitionType::Hide, ownScreen);
    ChangeView(TransitionType::HideOff, handedOver->name, handedOver->context);
  } else if (_sceneRoot == SceneRoot::Title || UserDataManager::Inst().IsInitialize) {
    ChangeView(ownScreen);
  } else {
    LoadPlayerAndEnter(ownScreen);
  }
}

// Moves the front of the queue to a new scene, so the queue must not be empty. The old scene stays
// until the transition is black; then its screens exit, the new scene starts and this one is
// destroyed.
Task MVPManager::RootChange() {
  _sceneRoot = RootOf(_reserve.front()->name);
  Signal black;
  PopupTransition::Inst().FadeIn(black.Raiser());
  co_await black;

  // A return to the title may have replaced the queue meanwhile.
  const Record next = _reserve.front();
  // Worked out again, since the front may now belong to a different root than before the wait.
  _sceneRoot = RootOf(next->name);
  // A copy, so that an `OnExit` that changes `_stack` cannot upset the loop.
  const std::vector<std::pair<EUINames, Record>> made(_stack.begin(), _stack.end());
  for (const auto& [name, record] : made | std::views::reverse) {
    BPresenter* presenter = record->Presenter();
    if (presenter && IsElsewhere(name)) Guarded([&] { presenter->OnExit(); });
  }

  // Has to be stored before the scene is activated, because the new manager's `Awake` takes it
  // from there.
  AcrossScenes::Inst().nextSceneMvp = next;
  LoadScene(_sceneRoot).SetActive(true);
  // Stays last, as the manager goes with its node.
  DestroyNode();
}

}  // namespace VL
