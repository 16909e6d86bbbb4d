#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/screen/BView.h"
#include "base/TimeSpan.h"
#include "engine/tween/Tween.h"
#include "home/ArenaTimes.h"
#include "master/Enums.h"
#include "net/replies/EventGuildBattleTop.h"

namespace VL {

namespace Events {
struct GuardianListJson;
}

class EffectButton;
class GuildPreparationModel;
class Image;
class Node;
class PageScrollRect;
class Text;
class Texture;

/// The arena page: the guild, or the guild and its rival once matched, the countdown, the entry times, the guardians,
/// the row requests, the player's party, the next battle-point reward and the banners. The page's reply is shared with
/// its panels and popups, and the confirmed changes are written back into it.
class GuildPreparationView : public BView {
 public:
  /// A guild's name plate.
  struct GuildHeaderInfo {
    Ref<Image> titleIcon;
    Ref<Text> titleText;
    Ref<Image> rankIcon;
    Ref<Image> battleType;
    Ref<Text> guildNameText;
    Ref<Text> guildLvText;
    Ref<EffectButton> jumpGuildButton;

    void Bind(Binder& children, const std::string& id);
    void Init(GuildPreparationView& view, const API::EventGuildBattleTop::GuildData& guildData, bool hasGuild);
  };

  /// The guild without an opponent.
  struct GuildHeader {
    Ref<Node> obj;
    GuildHeaderInfo guildHeaderInfo;
    Ref<Text> _gvgTimer;

    void Bind(Binder& children);
    void UpdateTimeText(bool isSeconds, std::optional<TimeSpan> gvgTimeSpan);
  };

  /// The guild against its rival, and the way into the battle.
  struct GuildVSHeader {
    Ref<Node> obj;
    Ref<Image> gvgStartEffect;
    Ref<EffectButton> gvgStartButton;
    Ref<Image> startImage;
    Ref<Node> gvgStartTimeBase;
    Ref<Node> gvgAggregationBase;
    Ref<Text> gvgStartTimeText;
    GuildHeaderInfo ownGuild;
    GuildHeaderInfo rivalGuild;
    Tween effectTweener;

    void Bind(Binder& children);
    void Init(GuildPreparationView& view, Action<> gvgStartButtonClickEvent);
    void ChangeGvGButton(bool isGvGStart);
    void UpdateTimeText(bool isSeconds, std::optional<TimeSpan> gvgTimeSpan);
  };

  struct EntryTime {
    std::vector<Ref<Text>> entryTimeValueTextList;
    Ref<EffectButton> entrySettingButton;
    Ref<Node> noEntryText;

    void Bind(Binder& children);
    void Init(GuildPreparationView& view, int postID, Action<> updateAction);
    void ShowEntries();
  };

  struct Guardian {
    std::vector<Ref<EffectButton>> guardianButtons;
    std::vector<Ref<Image>> guardianIcons;

    void Bind(Binder& children);
    void Init(GuildPreparationView& view, int postID);
    void SetGuardianIcon(const std::vector<int>& guardianIDs);
    /// The order that the guardian popup has saved, in the guardians' new numbers.
    void ShowSaved(const std::vector<Events::GuardianListJson>& guardians);
  };

  struct Role {
    Ref<Text> regulerText;
    Ref<EffectButton> regulerEntryButton;
    Ref<Text> supportText;
    Ref<EffectButton> supportEntryButton;

    void Bind(Binder& children);
    void Init(GuildPreparationView& view);
    void ShowCounts();
    void ShowChoice(bool isFront);
  };

  struct SelectPartyData {
    Ref<Image> leaderCharaImage;
    Ref<Text> unitName;
    Ref<Text> totalPower;
    Ref<EffectButton> selectPartyButton;

    void Bind(Binder& children);
    void Init(GuildPreparationView& view, const API::EventGuildBattleTop::Party& party);
  };

  struct NextReward {
    Ref<Image> rewadIcon;
    Ref<Image> rewadIconBase;
    Ref<Text> rewardNameText;
    Ref<Text> nowBPValue;
    Ref<Text> nextBPValue;
    Ref<EffectButton> rewardInfoButton;

    void Bind(Binder& children);
    void Init(GuildPreparationView& view, const std::vector<API::EventGuildBattleTop::BPReward>& rewardItemDataList,
              int nowBP);
  };

  struct BottomButton {
    Ref<EffectButton> messageButton;
    Ref<EffectButton> rewardButton;
    Ref<EffectButton> helpButton;

    void Bind(Binder& children);
    void Init(GuildPreparationView& view);
  };

  struct GuildBattleInfo {
    EntryTime entryTime;
    Guardian guardian;
    Role role;
    SelectPartyData selectPartyData;
    NextReward nextReward;
    BottomButton bottomButton;
  };

  void Bind(Binder& children) override;
  void SetData(const GuildPreparationModel& model);
  /// Fills every panel from the shared reply.
  void UpdateView();
  void UpdateGvGTimer(bool isSeconds, GvGType gvgType, std::optional<TimeSpan> gvgTimeSpan);
  /// Adds a page to the banner strip; a tap on it changes to the screen named `sceneName`, if any. A banner that comes
  /// again, as a fresh copy of the one cached, replaces its picture.
  void CreateDownloadExtraBanner(const std::shared_ptr<Texture>& loadImage, const std::string& sceneName, int bannerID);
  /// Empties the banner strip.
  void Reset();

  /// The reply of this visit, which the panels and their popups read and write.
  static API::EventGuildBattleTop& _eventGuildBattleTop();
  /// Whether the guild is matched, which holds its entries, rows and party as they are.
  static bool IsLocked();
  static bool HasAuthority(int postID, EGuildPostCategory category);

 private:
  GuildHeader _guildHeader;
  GuildVSHeader _guildVSHeader;
  GuildBattleInfo _guildBattleInfo;
  Ref<PageScrollRect> _bannerView;
  std::map<int, Ref<EffectButton>> _banners;
};

}  // namespace VL
