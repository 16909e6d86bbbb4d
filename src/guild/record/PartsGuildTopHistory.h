#pragma once

#include <array>
#include <vector>

#include "app/PartsBase.h"
#include "net/replies/GuildBattleRecord.h"

namespace VL {

class BPresenter;
class EffectButton;
class Image;
class Text;

/// A page of another guild's battle history: up to three battles, each opening its detail.
class PartsGuildTopHistory : public PartsBase {
 public:
  struct HistoryBase {
    Ref<EffectButton> obj;
    Ref<Text> guildName;
    Ref<Text> date;
    Ref<Image> resultImage;
    std::vector<Ref<Image>> scoreIcon;
  };

  void Init(BPresenter& presenter, bool isMyGuild, const std::vector<API::GuildBattleRecord>& guildBattleRecords);

 private:
  void Bind(Binder& children) override;

  std::array<HistoryBase, 3> _historyBase;
};

}  // namespace VL
