/*
 * Declares a full-screen popup that Init fills from a vector of battle records, with a flag
 * telling whether they belong to the player's own guild. LogInfo gathers the widgets of one entry;
 * its SetData is const, so it writes through those references and cannot rebind them.
 */
#pragma once

#include <vector>

#include "app/popup/PopupBaseFullScreen.h"
#include "net/replies/GuildBattleRecord.h"

namespace VL {

class BPresenter;
class EffectButton;
class Image;
class Text;

/// The list of a guild's past battles; each entry opens its detail.
class PopupGuildTopRecord : public PopupBaseFullScreen {
 public:
  struct LogInfo {
    Ref<EffectButton> obj;
    Ref<Image> charaImage;
    Ref<Text> guildName;
    Ref<Text> battleLogDate;
    Ref<Image> resultImage;
    std::vector<Ref<Image>> scoreIcon;

    void SetData(const API::GuildBattleRecord& record) const;
  };

  static Ref<PopupGuildTopRecord> Create() { return Popup::Create<PopupGuildTopRecord>(); }

  void Init(BPresenter& presenter, bool isMyGuild, const std::vector<API::GuildBattleRecord>& guildBattleRecords);

 private:
  void Bind(Binder& children) override;

  LogInfo _logInfo;
  Ref<Node> _noData;
  std::vector<Ref<Node>> _entries;
};

}  // namespace VL
