#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/screen/MVPContent.h"
#include "base/DateTime.h"
#include "base/OrderedMap.h"
#include "engine/scene/Component.h"

namespace VL {

class PopupDialogSmall;

/// Enters and leaves screens, one queued change at a time. There is no history. Each scene root has a manager of its
/// own, which keeps the screens that it has made; `Inst` is the one that started last.
class MVPManager : public Component {
 public:
  static constexpr bool CLONEABLE = false;

  enum class SceneRoot { None, Title, Mypage, QuestStep, GuildBattle };

  /// The popups that stay when the home screen is entered.
  static constexpr std::string_view DestroyIgnoreList[] = {"PopupProfile", "PopupFollowList"};

  static MVPManager& Inst();
  static bool Exists();
  /// Makes the scene of that root, with its canvases and its manager. It starts when it is activated. The scene of
  /// root None has canvases but enters no screen.
  static Node& LoadScene(SceneRoot root);
  static SceneRoot GetSceneRoot() { return Inst()._sceneRoot; }
  static SceneRoot RootOf(EUINames screen);

  MVPManager(SceneRoot root, Node& mainCanvas, Node& subCanvas);

  /// The screens of this root, the header and the footer.
  Node& UICanvas() const { return *_uiCanvasSafeArea; }
  /// The popups and the screens of root None.
  Node& SubCanvas() const { return *_subCanvasSafeArea; }
  /// The transition, the loading overlay and the tap effects; it outlasts scenes.
  static Node& FrontCanvas();

  // Changing screens. A change to a screen without a template is dropped.

  void ChangeView(TransitionType transitionType, EUINames un, ScreenContext context = {});
  /// With a fade, except that the three quest menus fetch their data first and take no context.
  void ChangeView(EUINames un, ScreenContext context = {});
  /// For a name from the server or the master data; anything but a screen's name is ignored.
  void ChangeView(std::string_view viewName, ScreenContext context = {});
  /// Fades back to the current screen; the add-on screen hides itself in `fadeInAction`, while all is black.
  void CloseAddonView(Action<> fadeInAction);

  static void GoTitle();
  static void CallRedirect(EUINames un);
  /// Enters the current screen again with the context that it had.
  static void Reload();
  static void Twitter();

  bool IsScene(EUINames un) const { return CurrentScreen() == un; }
  /// Not an add-on screen, but the one under it.
  EUINames CurrentScreen() const;
  bool IsChanging() const { return _state != SteteStandBy || !_reserve.empty(); }

  // The bars.

  void UpdateHeaderAndFooter(Node& go);
  /// Shows the player's stones, money and AP anew, if there is a header.
  static void RefreshHeader();
  void SetGvGEntries(bool is_gvg_active, std::vector<int> guild_battle_entries, std::optional<DateTime> battle_begin_at,
                     std::optional<DateTime> battle_end_at);
  /// Set by whatever changes the player's AP or its recovery time.
  bool IsUpdateAP = false;

  // Screens that need data first. `contentID` is an `EContentClass` for quests.

  void CallQuest(TransitionType transitionType, EUINames eUINames, ScreenContext context = {});
  void CallQuestSelect(int contentID, int chapterID, int memoryStoneType = 0);
  void CallQuestBack(int contentID, int questID, bool isFirst, int memory_stone_type);
  /// Offers to resume a suspended quest. `cancelAction` runs when there is none, or once the player has retired.
  void CallQuestCancel(Action<> cancelAction);
  void CallScenario(int category, int contentID, int scenarioID, bool isFirst, Action<> callback);
  /// 0 is the player's own guild.
  void CallGuild(int guildID, bool isReturn);
  /// `detail` is an `EInformationDestinationDetail`.
  void CallGuildDestination(int detail);
  void QuestBattleDataSave();

  static void SetupRel();
  static void SetupStg();
  static void SetupDev();

  /// The sorting orders of the canvases; a node's own order should stay between its canvas's and the next.
  static constexpr int MAIN_ORDER = 0, SUB_ORDER = 1000, FRONT_ORDER = 2000;

  void Awake() override;
  void Update() override;

 private:
  enum State { SteteStandBy, SteteFadeOut, SteteUnload, SteteFadeIn, StateSwitching };
  using Record = std::shared_ptr<MVPContent>;

  void EnterFirstScreen(const Record& handedOver);
  void LoadPlayerAndEnter(EUINames screen);
  Task RootChange();

  Ref<Node> FindOrCreateView(EUINames screen);
  void Enqueue(EUINames screen, Ref<Node> go, TransitionType type, ScreenContext context);
  bool IsElsewhere(EUINames screen) const;
  Ref<Node> CurrentView() const;

  void StepChange();
  void BeginChange();
  Task FadeOutPhase();
  Task FadeInPhase();
  void DestroyPopups();
  void EnsureBar(Ref<BPresenter>& bar, EUINames name);
  void Enter(const MVPContent& screen);
  Task Reveal(TransitionType type, Ref<Node> entered, Ref<Node> left);
  static void PlayMusicOf(EUINames screen);

  void StepAP();
  void StepTap();

  void OfferToDropBrokenQuest(Action<> then);
  void ResumeQuest(Ref<PopupDialogSmall> dialog, int questID);
  void ConfirmRetire(Ref<PopupDialogSmall> dialog, int questID, Action<> cancelAction);

  SceneRoot _sceneRoot;
  Ref<Node> _uiCanvasSafeArea;
  Ref<Node> _subCanvasSafeArea;
  State _state = SteteStandBy;
  OrderedMap<EUINames, Record> _stack;
  std::deque<Record> _reserve;
  Record _currentMvp;
  Ref<BPresenter> _headerPresenter;
  Ref<BPresenter> _footerPresenter;
  TaskHandle _apCountdown;
};

}  // namespace VL
