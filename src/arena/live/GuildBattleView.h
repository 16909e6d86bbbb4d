#pragma once

#include <array>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/screen/BView.h"
#include "arena/live/records/BattleFieldJson.h"
#include "arena/live/records/UnitJson.h"
#include "base/DateTime.h"
#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "engine/draw/Sprite.h"

namespace VL {

class Binder;
class EffectButton;
class GuildBattleModel;
class GuildBattleNetwork;
class GvgSkillSlot;
class Image;
class Node;
class PageScrollRect;
class PartsCharacter;
class PartsCharacterStatus;
class PartsGuildMemberInterval;
class PartsGvgChatComment;
class PartsGvgCountDown;
class PartsGvgSkillSlots;
class PartsInput;
class PartsInputSet;
class PartsSkillCutin;
class PopupGuildGuardian;
class PopupGuildInfo;
class PopupGuildUnit;
class Text;

namespace Events {
struct EventBase;
struct EventBattleFeed;
struct EventBattleJoinResult;
struct EventChatGetResult;
struct EventChatPostResult;
struct EventDynamisOffResult;
struct EventDynamisOnResult;
struct EventGuardianChangeResult;
struct EventPartyChangeResult;
struct EventRoleChangeResult;
struct EventRoundEndResult;
struct EventSkillExeResult;
}  // namespace Events

/// The arena battle screen: the two guilds' banners and fronts, the player's skills, ST and dynamis, the chat, and the
/// panel of the interval between rounds. It lives inside `GuildBattlePresenter`, which hands it the battle server's
/// answers and chains its timed loops; everything the player does goes out through the presenter's connection.
///
/// The operations are spread over files by topic: set-up and controls (GuildBattleView.cpp), the battle field
/// (GuildBattleViewField.cpp), the timed loops (GuildBattleViewLoops.cpp), skills (GuildBattleViewSkill.cpp), dynamis
/// and guardians (GuildBattleViewDynamis.cpp), and chat, parties and roles (GuildBattleViewChat.cpp).
class GuildBattleView : public BView {
 public:
  using BattleFieldJson = Events::BattleFieldJson;
  using GuardianListJson = Events::GuardianListJson;
  using GuildJson = Events::GuildJson;
  using MemberJson = Events::MemberJson;
  using UnitJson = Events::UnitJson;
  using SkillCategory = UnitJson::SkillCategory;

  /// The panel of the interval between rounds, with the two lists of own members.
  struct Interval {
    void Bind(Binder& children);

    Ref<Node> obj;
    /// Says whether the battle is still to come, between rounds or over.
    Ref<Text> title;
    /// The hint for those who may swap roles.
    Ref<Node> bgSpanText;
    Ref<Node> frontScrollContent;
    Ref<Node> backScrollContent;
  };

  struct IntervalTimer {
    void Bind(Binder& children);

    Ref<Node> obj;
    Ref<Text> timerText;
  };

  /// One guild's banner at the top: its guardian, the guardian's HP, the round scores and the signs over it.
  struct GuildInfo {
    /// `prefix` is "own" or "rival".
    void Bind(Binder& children, const std::string& prefix);

    Ref<EffectButton> btn;
    Ref<Image> hp;
    Ref<Text> nameText;
    std::array<Ref<Image>, 3> score;
    /// Fades as a whole.
    Ref<Node> chainGroup;
    Ref<Node> chainRect;
    Ref<Text> chainNumberText;
    Ref<Image> dangerBG;
    Ref<Image> guardian;
    Ref<Node> guardianDamage;
    Ref<Node> pinch;
    Ref<Image> pinchBlur;
    Ref<Node> skillName;
    Ref<Text> skillNameText;
  };

  /// A skill tab of the bottom bar.
  struct BottomButton {
    void Bind(Binder& children, const std::string& id);
    void SetButtonSelect(bool isSelect, const SpritePtr& buttonSprite);

    Ref<EffectButton> button;
    Ref<Image> buttonImage;
    Ref<Text> text;
    /// Shown on the selected tab only.
    Ref<Node> outline;
    Ref<Image> icon;
  };

  /// The bottom bar: chat, and either the skills of the battle phase or the choices of the interval.
  struct Bottom {
    void Bind(Binder& children);

    Ref<Node> obj;
    Ref<EffectButton> homeButton;
    Ref<Node> chatRect;
    Ref<EffectButton> phraseButton;
    Ref<EffectButton> stampButton;
    Ref<EffectButton> inputButton;
    Ref<Node> chatScrollContent;
    Ref<EffectButton> sizeButton;
    Ref<Image> toggleButtonImage;
    /// Where the chat panel goes in the battle phase and in the interval.
    Ref<Node> chatPos1;
    Ref<Node> chatPos2;

    Ref<Node> battleObj;
    Ref<Node> skillInfoRect;
    Ref<Text> skillName;
    Ref<Image> skillTypeIcon1;
    Ref<Image> skillTypeIcon2;
    Ref<Text> skillDesc;
    /// The whole ST, and what a previewed skill would leave.
    Ref<Node> stPrev;
    Ref<Node> stNext;
    Ref<Text> stValueText;
    Ref<Text> stValueOutline;
    Ref<EffectButton> skillInfoSizeButton;
    Ref<Image> toggleButtonSkillInfoImage;
    Ref<PageScrollRect> skillScroll;
    Ref<Node> skillScrollContent;
    /// Said in the detail panel while no skill is chosen.
    Ref<Node> skillHint;
    /// Said in place of the slots when the tab has no skills.
    Ref<Node> noSkillText;
    Ref<EffectButton> leftButton;
    Ref<EffectButton> rightButton;
    /// The ring around the selected slot.
    Ref<Node> skillCicle;
    BottomButton attackButton;
    BottomButton supportButton;
    BottomButton guardianButton;
    Ref<EffectButton> dynamisButton;
    Ref<Image> dynamisButtonGauge;

    Ref<Node> intervalObj;
    Ref<EffectButton> selectGuardianButton;
    Ref<EffectButton> selectPartyButton;
    Ref<EffectButton> changeRequestButton;
  };

  /// A member on the field, built as the front changes.
  struct FrontMember {
    int user_id = 0;
    Ref<PartsCharacter> pc;
    /// The same leader in dynamis, beside the figure.
    Ref<PartsCharacter> pcd;
    Ref<PartsCharacterStatus> pcs;
  };

  /// The player as the battle server last told, and what has grown since.
  struct SelfInfo {
    SelfInfo() = default;
    /// `made` is the server's time, from which ST grows until the battle server says otherwise.
    explicit SelfInfo(DateTime made) : stUpdatedAt(made) {}

    int UserID = 0;
    int postID = 0;
    /// ST at `stUpdatedAt`, from which it grows again.
    float nowSt = 0;
    int realSt = 0;
    int maxSt = 0;
    /// ST regained every half second.
    float healSt = 0;
    /// The cost of the skill being looked at, 0 for none.
    int useSt = 0;
    DateTime stUpdatedAt;
    int OwnGuildID = 0;
    float cooldownTime = 0;
    float nowCooldownTime = 0;
    float guardianCooldownTime = 0;
    float nowGuardianCooldownTime = 0;
    std::map<int, float> guardianRecastTime;
    std::map<int, float> nowGuardianRecastTime;
    /// How many round results the score images show.
    int round_no = -1;
    int dynamisGauge = 0;
    int maxDynamisGauge = 0;
    int realDynamisGauge = 0;
    DateTime dynamisGaugeUpdatedAt;
    bool isGuardianWait = false;
  };

  // Set-up and controls: GuildBattleView.cpp.

  void Bind(Binder& children) override;
  void Init(BPresenter& presenter) override;
  /// On every entry of the screen, before the connection is made.
  void SetData(GuildBattleModel& model);
  void InitUI();
  /// The skill pages of the tab shown, from the party in use or the guardian.
  void UpdatePartyStatus();
  /// Null without a party list, or without the selected party in it.
  UnitJson* GetActiveParty();
  void SavePage();
  void LoadPage();

  // The battle field: GuildBattleViewField.cpp.

  void SetBattleJoin(const Events::EventBattleJoinResult& result);
  void SetEventBattleField(const Events::EventBattleJoinResult& result);
  void SetBattleFeed(const Events::EventBattleFeed& feed);
  void RoundEnd(const Events::EventRoundEndResult& result);
  /// Redraws every panel; `isInit` also places the figures and sets the info popups up again.
  void UpdateBattleField(bool isInit);
  void UpdatePartsCharacter(bool isOwn, const std::vector<MemberJson>& members, std::map<int, FrontMember>& htMember);
  void UpdateFrontStatus(bool isOwn, const std::vector<MemberJson>& members, std::map<int, FrontMember>& htMember);
  void SetGuildHP(bool isOwn, int hp, int max_hp);
  /// Own side first; null when the member has no figure.
  FrontMember* GetFront(int id);
  void UpdateGuildMemberInterval(const std::vector<MemberJson>& members, int role);

  // The timed loops: GuildBattleViewLoops.cpp.

  void StartBattle(bool isUpdate);
  void StartInterval();
  void UpdateAutoHeal();
  void StartPinchBlur();
  Task CoBattleLoopUI();
  Task CoBattleResult();
  Task CoIntervalLoopUI();
  Task CoCountDownLoopUI();
  Task CoAutoHeal();
  Task CoPinchBlur();

  // Skills: GuildBattleViewSkill.cpp.

  void SelectSkill(GvgSkillSlot& slot, int uniqueID, int characterID, int skillID, int useSt);
  void StandbySkill();
  void HideSkill();
  void SetSkillActiveFrame(GvgSkillSlot& slot);
  void UpdateSkillActive();
  void UnLock() { _isLock = false; }
  void SetSkillExe(const Events::EventSkillExeResult& result);
  Task SkillFlow(int flowID, Events::EventSkillExeResult result);
  void CreateSkillCutin(int userID, int characterID, int skillID);
  void CreatePassiveEffect(const std::vector<std::string>& passiveSkillLog);
  void OnDamage(const Events::EventSkillExeResult& result);
  void OnEffect(const Events::EventSkillExeResult& result);

  // Dynamis and guardians: GuildBattleViewDynamis.cpp.

  void SetDynamisOn(const Events::EventDynamisOnResult& result);
  void SetDynamisOff(const Events::EventDynamisOffResult& result);
  void SetDynamisButton(int is_dynamis_mode, float ratio);
  void UpdateDynamis(bool isOwn, const MemberJson& member);
  Task PlayDynamisClashEffect(int userID);
  void UpdateGuardian(const Events::EventGuardianChangeResult& result);
  void SetGuardianPopup(const std::vector<GuardianListJson>& guardianList);
  void GuardianDamage(bool isOwn, int value);

  // Chat, parties and roles: GuildBattleViewChat.cpp.

  void SetChatGet(const Events::EventChatGetResult& result);
  void SetChatPost(const Events::EventChatPostResult& result);
  void AddChat(int id, int type, const std::string& name, DateTime posted_at, const std::string& message);
  void UpdatePartyChange(const Events::EventPartyChangeResult& result);
  /// Null after a refused change: the lists are only drawn again.
  void UpdateRoleChange(const Events::EventRoleChangeResult* result);
  void UpdateRoleRequest(const Events::EventBase& result);

  /// The presenter's connection, through which every action goes.
  GuildBattleNetwork& GVGNet() const;

  // Front layout: the points of the own side; the rival's mirror x.
  static constexpr float XL = -106;
  static constexpr float XR = -266;
  static constexpr float Y1 = 302;
  static constexpr float Y2 = 196;
  static constexpr float Y3 = 62;
  static constexpr float Y4 = -86;
  static constexpr float Y5 = -180;
  /// The n-th layout places a front of n members.
  static const std::array<std::vector<Vec2>, 5> PosList;
  /// The figure effect of each ailment.
  static const std::map<int, int> EffectList;
  static constexpr float StVarWidth = 296;
  /// The next id of a skill display; it wraps at 100000.
  static inline int SkillFlowID = 0;

  /// 0 none; 1 a round has ended (the result, then the interval); 2 the round window is shut (the interval at once).
  int _isChangeMode = 0;
  /// A skill is on its way to the battle server.
  bool _isLock = false;

  // Scene objects of the template.
  Ref<Node> _battleField;
  Ref<Node> _main;
  Interval _interval;
  IntervalTimer _intervalTimer;
  GuildInfo _ownGuild;
  GuildInfo _rivalGuild;
  Ref<Text> _timerText;
  Ref<Node> _ownSkillArea;
  Ref<Node> _rivalSkillArea;
  Bottom _bottom;
  Ref<EffectButton> _battleEndBase;
  Ref<Image> _battleEndImage;

  Ref<PartsGvgCountDown> _partsGvgCountDown;
  std::deque<Ref<PartsSkillCutin>> _ownSkillCutin;
  std::deque<Ref<PartsSkillCutin>> _rivalSkillCutin;
  std::optional<MemberJson> _changeSelectMember;
  std::map<int, Ref<PartsGuildMemberInterval>> _partsMemberInterval;
  std::map<int, FrontMember> _ownCharacters;
  std::map<int, FrontMember> _rivalCharacters;
  SelfInfo _selfInfo;

  SpritePtr BlackBtn, WhiteBtn;
  SpritePtr OpenButton, CloseButton;
  SpritePtr ScoreIconBasic, ScoreIconDraw, ScoreIconWin;

  std::string _unitName;
  std::optional<std::vector<UnitJson>> _unitJsons;
  int _selectedParty = 0;
  std::optional<BattleFieldJson> _battleFieldJson;
  std::optional<BattleFieldJson> _next_battle_field;

  std::map<int, TaskHandle> _skillFlows;
  std::map<int, TaskHandle> _dynamisClashEffect;
  SkillCategory _prevSkillCategory = SkillCategory::Regular;
  /// The tab of the skill last sent.
  SkillCategory _sentSkillCategory = SkillCategory::Regular;
  SkillCategory _skillCategory = SkillCategory::Regular;
  int _regularSkillPage = 0;
  int _supportSkillPage = 0;
  int _guardianSkillPage = 0;
  int _prevCharacterID = 0;
  int _prevSkillID = 0;
  std::vector<Ref<PartsGvgSkillSlots>> _partsGvgSkillSlots;
  Ref<PartsInput> _partsInput;
  Ref<PartsInputSet> _partsInputSet;
  std::map<int, Ref<PartsGvgChatComment>> _chats;
  int _chatSize = 0;
  int _skillInfoSize = 0;
  Ref<PopupGuildInfo> _popupOwnGuildInfo;
  Ref<PopupGuildInfo> _popupRivalGuildInfo;
  Ref<PopupGuildGuardian> _popupGuildGuardian;
  Ref<PopupGuildUnit> _popupGuildUnit;
  float _ownChainPosX = 0;
  float _rivalChainPosX = 0;
  float _loopConter = 0;
  DateTime _intervalTimerDate;
  TaskHandle _coAutoHeal;
  TaskHandle _coPinchBlur;
  bool _isBattle = false;

 private:
  /// The picked member's row, and those of the other list, for a swap of roles.
  void SelectIntervalMember(const MemberJson& member);
  void ChangeChatSize();
  void ChangeSkillInfoSize();
  void TurnSkillPage(int step);
  void ChangeTab(SkillCategory category);
  void PressDynamis();
  void OpenGuardianPopup();
  void OpenPartyPopup();
  void ShowPickerClosed();
  void DrawScores();
  void DrawSt(float st, bool isPreview);
  /// The join's and the battle field's answers: the player's state and the whole field.
  void TakeBattleField(const Events::EventBattleJoinResult& result, bool isJoin);
  /// Draws one side's front, shows its pinch and starts the clashes on it.
  void UpdateFront(bool isOwn, bool isInit);
  void SetGuardianPicture(GuildInfo& info, const GuildJson& guild);
  /// One step of regeneration: the guardian's wait, the dynamis gauge and ST as of now.
  void RegenerateNow();
  /// Whether a round is under way now by the field's times.
  bool IsRoundOpen() const;
  int& RememberedPage();

  Ref<GuildBattleModel> _model;
  /// The phrase and stamp picker covers the bottom bar.
  bool _isPickerOpen = false;
};

}  // namespace VL
