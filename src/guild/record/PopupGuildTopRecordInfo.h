#pragma once

#include <array>
#include <vector>

#include "app/popup/PopupBaseFullScreen.h"
#include "net/replies/GuildBattleRecord.h"

namespace VL {

class BPresenter;
class EffectButton;
class Image;
class Text;

/// One past battle: both guilds, the outcome and each round; for the player's own guild also its action log.
class PopupGuildTopRecordInfo : public PopupBaseFullScreen {
 public:
  struct GuildData {
    Ref<Image> leaderCharacter;
    Ref<Image> rankIcon;
    Ref<Image> battleType;
    Ref<Image> titleIcon;
    Ref<Text> guildNameText;
    Ref<Text> guildLvText;
    Ref<EffectButton> jumpGuildButton;

    void Init(const API::GuildBattleRecord::Guild& guildData) const;
  };

  struct LogInfoBase {
    struct RoundInfo {
      Ref<Node> obj;
      Ref<Image> resultImage;
      Ref<Text> battleTime;
      Ref<Image> myGuildGuardianIcon;
      Ref<Image> rivalGuildGuardianIcon;
    };
    std::array<RoundInfo, 3> roundInfo;
    std::vector<Ref<Image>> scoreIcon;

    void Init(const API::GuildBattleRecord& recordData) const;
  };

  /// Not unique: a detail may lie over the list that it came from.
  static Ref<PopupGuildTopRecordInfo> Create() { return Popup::Create<PopupGuildTopRecordInfo>(false); }

  void Init(BPresenter& presenter, bool isMyGuild, const API::GuildBattleRecord& record);

 private:
  void Bind(Binder& children) override;
  void OpenActionLog();

  GuildData _ownGuildData;
  GuildData _rivalGuildData;
  Ref<Image> _resultImage;
  Ref<EffectButton> _battleLogButton;
  LogInfoBase _logInfoBase;
  API::GuildBattleRecord _record;
};

}  // namespace VL
