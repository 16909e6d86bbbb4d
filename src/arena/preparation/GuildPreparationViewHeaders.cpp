// The name plates of the guild and of its rival, the countdown and the way into the battle.

#include <fmt/format.h>

#include "app/screen/MVPManager.h"
#include "arena/preparation/GuildPreparationView.h"
#include "assets/AssetManager.h"
#include "assets/AssetPaths.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

constexpr int GUILD_TITLE_TYPE = 2;
constexpr int START_SOUND = 1012;
// Length of one fade; the yoyo loop plays it there and back, so a full pulse takes twice as long,
// 1.6.
constexpr float START_PULSE = 0.8f;

/// "07:05": hours and minutes, or minutes and seconds during a battle.
std::string Clock(bool isSeconds, TimeSpan span) {
  // The first number is a total and does not wrap: 1 hour, 5 minutes and 30 seconds gives "65:30"
  // with seconds and "01:05" without.
  const auto first = static_cast<int>(isSeconds ? span.TotalMinutes() : span.TotalHours());
  const int second = isSeconds ? span.Seconds() : span.Minutes();
  return fmt::format("{:02}:{:02}", first, second);
}

}  // namespace

void GuildPreparationView::GuildHeaderInfo::Bind(Binder& children, const std::string& id) {
  // The title's text is optional, so a plate laid out without one still binds; Init tests it
  // before each use.
  children(titleIcon, id + "/titleIcon")(rankIcon, id + "/rankIcon").Optional(titleText, id + "/titleText");
  children(battleType, id + "/battleType")(guildNameText, id + "/guildNameText")(guildLvText, id + "/guildLvText");
  children(jumpGuildButton, id + "/jumpGuildButton");
}

void GuildPreparationView::GuildHeaderInfo::Init(GuildPreparationView& view,
                                                 const API::EventGuildBattleTop::GuildData& guildData, bool hasGuild) {
  const API::guild& guild = guildData.guild;
  guildNameText->SetText(hasGuild ? guild.name : "");
  guildLvText->SetText(hasGuild ? fmt::format("Lv{}", guild.lv) : "");
  const auto rank = static_cast<EGuildRank>(hasGuild ? guild.rank : 0);
  // Without a guild there is no rank to show.
  rankIcon->SetActive(rank != EGuildRank::INVALID);
  // The ribbon's picture is chosen by rank as well, so it hides together with the rank icon.
  battleType->SetActive(rank != EGuildRank::INVALID);
  if (rank != EGuildRank::INVALID) {
    rankIcon->LoadSprite(AssetPaths::GetGuildRankIconPath(rank));
    battleType->LoadSprite(AssetPaths::GetTypeRibbonPath(rank));
  }
  // Stays null without a guild, for a title id of 0 and for an id that the table lacks; the title
  // is then hidden in all three cases.
  const StructTitle* title = hasGuild && guild.title_id > 0
                                 ? DBManager::Inst().GetTitle_ID(GUILD_TITLE_TYPE, static_cast<int>(guild.title_id))
                                 : nullptr;
  titleIcon->SetActive(title != nullptr);
  if (titleText) titleText->SetActive(title != nullptr);
  if (title) {
    titleIcon->LoadSprite(AssetPaths::GetItemPath(title->illust_id));
    if (titleText) titleText->SetText(title->name);
  }
  if (!jumpGuildButton) return;
  jumpGuildButton->SetActive(hasGuild);
  // The handler takes the id by value, since the guild data belongs to the shared reply and may be
  // replaced before a tap.
  const int guildID = guild.id;
  jumpGuildButton->SetOnClick(&view, [guildID] { MVPManager::Inst().CallGuild(guildID, false); });
}

void GuildPreparationView::GuildHeader::Bind(Binder& children) {
  children(obj, "guildHeader")(_gvgTimer, "guildHeader/gvgTimer");
  guildHeaderInfo.Bind(children, "guildHeader/guildHeaderInfo");
}

void GuildPreparationView::GuildHeader::UpdateTimeText(bool isSeconds, std::optional<TimeSpan> gvgTimeSpan) {
  // No time span means that no start is known, which shows dashes instead of a clock.
  _gvgTimer->SetText(gvgTimeSpan ? "現在準備中 開始まで " + Clock(isSeconds, *gvgTimeSpan) : "未設定 --:--");
}

void GuildPreparationView::GuildVSHeader::Bind(Binder& children) {
  children(obj, "guildVSHeader")(gvgStartEffect, "guildVSHeader/gvgStartEffect");
  children(gvgStartButton, "guildVSHeader/gvgStartButton")(startImage, "guildVSHeader/gvgStartButton/startImage");
  children(gvgStartTimeBase, "guildVSHeader/gvgStartTimeBase");
  children(gvgStartTimeText, "guildVSHeader/gvgStartTimeBase/gvgStartTimeText");
  children(gvgAggregationBase, "guildVSHeader/gvgAggregationBase");
  ownGuild.Bind(children, "guildVSHeader/ownGuild");
  rivalGuild.Bind(children, "guildVSHeader/rivalGuild");
}

void GuildPreparationView::GuildVSHeader::Init(GuildPreparationView& view, Action<> gvgStartButtonClickEvent) {
  gvgStartButton->ButtonText()->SetActive(false);
  // The start has its own fanfare instead of the usual tap.
  gvgStartButton->isGeneralDecisionSE = false;
  gvgStartButton->SetOnClick(&view, [gvgStartButtonClickEvent] {
    AssetManager::Inst().LoadPlaySE(START_SOUND);
    gvgStartButtonClickEvent();
  });
}

// Runs on every countdown step and on every redraw, so it sets the full state each time and
// touches the pulse only when it has to start or stop.
void GuildPreparationView::GuildVSHeader::ChangeGvGButton(bool isGvGStart) {
  gvgStartEffect->SetActive(isGvGStart);
  if (isGvGStart && !effectTweener.IsRunning()) {
    // The fade runs from the present colour, so a pulse that was cut off halfway must first return
    // to full white.
    gvgStartEffect->SetColor(Color::WHITE);
    effectTweener = Tween::Fade(Ref<Graphic>(gvgStartEffect.Get()), 0, START_PULSE)
                        .SetEase(Ease::Linear)
                        .SetLoops(Tween::FOREVER, Loop::Yoyo);
  } else if (!isGvGStart && effectTweener.IsRunning()) {
    effectTweener.Kill();
  }
  // All three areas are hidden first, and the switch below brings back at most one of them.
  gvgStartButton->SetActive(false);
  gvgAggregationBase->SetActive(false);
  gvgStartTimeBase->SetActive(false);

  const API::EventGuildBattleTop& top = _eventGuildBattleTop();
  // A guild member outside the battle is treated as status 0, whatever the real status, and so
  // sees the start time and never the button.
  const int key = top.is_battle_member ? top.guild_battle_status : 0;
  const auto showStart = [this](bool withImage) {
    gvgStartButton->SetActive(true);
    startImage->SetActive(withImage);
    // The button carries either the start picture or its text, which UpdateTimeText fills with the
    // countdown.
    gvgStartButton->ButtonText()->SetActive(!withImage);
  };
  switch (key) {
    case 0:
    case 1:
      // A battle member gets the button ahead of the start, still with the countdown on it. Status
      // 1 with isGvGStart shows the button; status 1 without it shows the plain start time.
      if (isGvGStart && top.is_battle_member) {
        showStart(false);
      } else {
        gvgStartTimeBase->SetActive(true);
      }
      break;
    case 2:
    // In these states the button shows for a battle member whatever isGvGStart says.
    case 4: showStart(true); break;
    case 3: gvgAggregationBase->SetActive(true); break;
    default: break;
  }
}

void GuildPreparationView::GuildVSHeader::UpdateTimeText(bool isSeconds, std::optional<TimeSpan> gvgTimeSpan) {
  // Written to both places, because ChangeGvGButton decides which of the two is visible.
  const std::string text = gvgTimeSpan ? Clock(isSeconds, *gvgTimeSpan) : "--:--";
  gvgStartButton->ButtonText()->SetText(text);
  gvgStartTimeText->SetText(text);
}

}  // namespace VL
