#pragma once

#include "app/screen/BPresenter.h"
#include "guild/top/GuildTopModel.h"
#include "guild/top/GuildTopView.h"

namespace VL {

/// `UIGuildTop`. Entered with a `GuildTopContext`, or with nothing to show the player's own guild.
class GuildTopPresenter : public Presenter<GuildTopModel, GuildTopView> {
 public:
  /// Shows the player's own guild, asking the server for it first.
  static void CallGuildTop();

  void Awake() override;
  void OnEnter(bool first, const ScreenContext& context) override;
  void OnExit() override;

  /// The presenter made last.
  static Ref<GuildTopPresenter> instance;

 protected:
  void OnSetData() override;
};

}  // namespace VL
