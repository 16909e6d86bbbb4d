/*
 * Drives the guild's arena page from entry to exit. Entering sends the request, whose reply goes
 * through the model and comes back as OnSetData, which fills the view, starts the countdown and
 * queues the banner images. The countdown reads the view's shared reply rather than the model, so
 * changes confirmed in popups reach it. Leaving stops the countdown and empties the banner strip.
 */
#include "app/screen/BPresenter.h"
#include "arena/preparation/GuildPreparationModel.h"
#include "arena/preparation/GuildPreparationView.h"
#include "arena/preparation/PreparationCountdown.h"
#include "assets/FullSizeImagePoolLoader.h"
#include "base/Constants.h"
#include "base/Log.h"
#include "engine/Ui.h"
#include "net/APIManager.h"
#include "player/UserDataManager.h"

namespace VL {
namespace {

// Seconds between two steps, so the clock is redrawn about 20 times a second.
constexpr double COUNTDOWN_STEP = 0.05;

/// `UIGuildPreparation`, entered with nothing.
class GuildPreparationPresenter : public Presenter<GuildPreparationModel, GuildPreparationView> {
  void OnEnter(bool first, const ScreenContext&) override {
    APIManager::Inst()
        .SendGuildBattleTopApi()
        .Then(this, [this, first](const Json& reply) { _model.SetData(first, reply); })
        .OnFailure(this, [](const std::string& failure) { LogError("GuildPreparationPresenter", failure); });
  }

  void OnSetData() override {
    auto& loader = GetNode().GetOrAddComponent<FullSizeImagePoolLoader>();
    _view.SetData(_model);
    const API::EventGuildBattleTop& top = _model.eventGuildBattleTop;
    // A second reply must not leave two countdowns writing to the same texts.
    _countdown.Stop();
    if (!top.guild_battle_entries.empty() || top.battle_begin_at) {
      _countdown = StartTask(CountDown());
    } else {
      // With neither an entry nor a battle start there is nothing to count towards, so the texts
      // are set once.
      _view.UpdateGvGTimer(false, GvGType::NONE, std::nullopt);
    }
    for (const int banner : top.banners) {
      loader.LoadImageBanner(BannerType::EVENT, Constants::BannerExtraPath() + std::to_string(banner) + ".png",
                             {this, [this, banner](const std::shared_ptr<Texture>& image) {
                                // The scene name is empty, so a tap on these banners leads
                                // nowhere.
                                _view.CreateDownloadExtraBanner(image, "", banner);
                              }});
    }
    loader.CallLoadImage();
  }

  void OnExit() override {
    _countdown.Stop();
    _view.Reset();
  }

  /// The page's reply holds still while the screen is shown, so only the clock moves the countdown on.
  Task CountDown() {
    while (true) {
      // The entries are read again on every step: the join settings may have changed them.
      const API::EventGuildBattleTop& top = GuildPreparationView::_eventGuildBattleTop();
      const PreparationCountdown::Inputs inputs{top.guild_battle_status, top.is_battle_member, top.battle_begin_at,
                                                top.battle_end_at,
                                                PreparationCountdown::WindowsOf(top.guild_battle_entries)};
      const PreparationCountdown step = PreparationCountdown::At(inputs, UserDataManager::Inst().GetSystemTime());
      _view.UpdateGvGTimer(step.isSeconds, step.gvgType, step.gvgTimeSpan);
      co_await Seconds(COUNTDOWN_STEP);
    }
  }

  TaskHandle _countdown;
};

const RegisterComponent<GuildPreparationPresenter> REGISTRATION("GuildPreparationPresenter");

}  // namespace
}  // namespace VL
