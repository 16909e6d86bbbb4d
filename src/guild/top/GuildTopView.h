#pragma once

#include <array>
#include <vector>

#include "app/screen/BView.h"
#include "engine/tween/Tween.h"
#include "master/Enums.h"
#include "master/records/GuildRecords.h"
#include "net/replies/EventGuildIndex.h"

namespace VL {

class EffectButton;
class GuildTopModel;
class Image;
class Node;
class PageScrollRect;
class PartsCharacter;
class PartsGuildTopHistory;
class ScrollView;
class Text;

/// One guild: the player's own, with its stage, comments and the buttons of guild life, or another, with its battle
/// history and the way to join it. The guild on display is shared with every guild popup.
class GuildTopView : public BView {
 public:
  using GuildMember = API::EventGuildIndex::GuildMember;

  /// The member list and its arrows, as both panels have it.
  struct GuildDataBase {
    Ref<Node> obj;
    Ref<ScrollView> scrollRect;
    Ref<Node> content;
    Ref<Text> maxMemberNumText;
    Ref<Text> memberNumText;
    Ref<EffectButton> memberRightArrowButton;
    Ref<EffectButton> memberLeftArrowButton;
    Tween rightArrowAnim;
    Tween leftArrowAnim;

    void Bind(Binder& children, const std::string& id);
    void Init(GuildTopView& view);
  };

  struct GuildData : GuildDataBase {
    Ref<EffectButton> battleLogButton;
    Ref<EffectButton> pieceButton;
    Ref<EffectButton> bbsButton;
    Ref<EffectButton> colosseumButton;
    Ref<EffectButton> guildSettingButton;

    void Bind(Binder& children, const std::string& id);
    void Init(GuildTopView& view, Action<> updateViewAction, Action<> changePreparationAction,
              EInformationDestinationDetail infoDetail);
    static void CallOpenBattleLogButton(BPresenter& presenter);
    static void CallOpenSettingWindow(BPresenter& presenter, Action<> updateViewAction,
                                      EInformationDestinationDetail infoDetail);
  };

  struct OtherGuildData : GuildDataBase {
    Ref<EffectButton> joinRequestButton;

    void Bind(Binder& children, const std::string& id);
    void Init(GuildTopView& view, int joinRequestStatus);
  };

  struct MyGuildTop {
    struct CommentBalloon {
      Ref<Node> obj;
      Ref<Node> userIcon;
      Ref<Image> userImage;
      Ref<Text> userName;
      Ref<EffectButton> commentContent;
      Ref<Text> comment;
    };

    static constexpr int MAX_CHARACTERS = 5;
    static constexpr std::array<Vec2, MAX_CHARACTERS> MemberPosition = {
        Vec2{0, -110}, Vec2{-280, -110}, Vec2{280, -110}, Vec2{-130, -220}, Vec2{130, -220}};

    Ref<Node> obj;
    Ref<Node> characterField;
    Ref<Text> userNameBase;
    Ref<Node> createUserNameBase;
    Ref<EffectButton> touchSpace;
    Ref<Node> balloonGroup;
    std::vector<CommentBalloon> commentBalloon;
    GuildData guildData;

    void Bind(Binder& children);
    void Init(GuildTopView& view, const std::vector<GuildMember>& members,
              const std::vector<API::guild_board_comment>& guildBoardComments);
    void ClearObj();
    void SetComment(GuildTopView& view, int balloonIndex);
  };

  struct OtherGuildTop {
    Ref<Node> obj;
    Ref<PageScrollRect> historyScrollRect;
    Ref<Node> content;
    Ref<Text> historyText;
    Ref<EffectButton> historyRightArrowButton;
    Ref<EffectButton> historyLeftArrowButton;
    OtherGuildData guildData;
    std::vector<Ref<PartsGuildTopHistory>> partsGuildTopHistoryList;

    void Bind(Binder& children);
    void Init(GuildTopView& view, bool isMyGuild, const std::vector<API::GuildBattleRecord>& guildBattleRecords);
  };

  void Bind(Binder& children) override;
  void SetData(const GuildTopModel& model);
  /// Redraws from the guild on display; the guild popups call it after a confirmed change.
  void UpdateViewData();

  /// The guild on display, which the guild popups read and write.
  static API::EventGuildIndex& guildTopIndexParamData();
  static bool IsMyGuild();
  static bool IsGuildMaster();
  static void SetGuildData(const API::EventGuildIndex::Guild& guild);
  static void SetGuildRecruitData(const API::guild_recruit& recruit);
  static void SetGuildMemberData(const GuildMember& member);
  /// A player the guild has just taken in, kept until the guild is loaded again; the page on show is redrawn.
  static void AddGuildMemberData(const GuildMember& member);
  /// The player's post in their guild, or null when it has no record.
  static const StructGuildPost* MyPost();
  static bool HasAuthority(EGuildPostCategory category);

  EInformationDestinationDetail infoDetailCategory = EInformationDestinationDetail::INVALID;

 private:
  void ShowHeader(Color outline);
  void ShowMemberIcons(bool isMyGuild);
  void OpenRankEffect();
  void ChangePreparation();
  Action<> Refresh() { return {this, &GuildTopView::UpdateViewData}; }

  Ref<Image> _guildRankIcon;
  Ref<Image> _guildTypeRibbon;
  Ref<Text> _guildNameText;
  Ref<Image> _guildNameLineLeft;
  Ref<Image> _guildNameLineRight;
  Ref<Text> _guildLvText;
  Ref<EffectButton> _guildInfoButton;
  Ref<Node> _titleLine;
  Ref<Image> _titleIcon;
  Ref<Text> _titleText;
  MyGuildTop _myGuildTop;
  OtherGuildTop _otherGuildTop;
};

}  // namespace VL
