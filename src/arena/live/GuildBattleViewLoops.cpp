// The phases of a round and the loops that run in them, all timed by the battle server's instants.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "app/screen/BPresenter.h"
#include "arena/guardian/PopupGuildGuardian.h"
#include "arena/live/GuildBattleView.h"
#include "arena/live/net/GuildBattleNetwork.h"
#include "arena/live/widgets/PartsGuildMemberInterval.h"
#include "arena/live/widgets/PartsGvgCountDown.h"
#include "arena/live/widgets/PopupGuildUnit.h"
#include "assets/AssetManager.h"
#include "assets/AssetPaths.h"
#include "engine/Ui.h"
#include "engine/core/Engine.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "master/DBManager.h"
#include "master/formulas/GuildFormulas.h"
#include "player/UserDataManager.h"
#include "ui/EffectButton.h"
#include "ui/PartsEffect.h"

namespace VL {
namespace {

// Switches the battle screen between a round and the interval before the next one, and runs the
// coroutines that keep each phase moving. StartBattle and StartInterval set up the widgets, while
// the loops tick the clocks, play result and start effects, and return once their phase is done.
// The clocks are worked out from instants in _battleFieldJson, and CoBattleLoopUI and
// CoIntervalLoopUI share _loopConter to redraw about once a second. CoAutoHeal runs beside the
// round and derives ST and the gauge from stored base values; StartInterval stops it and
// CoBattleLoopUI starts it again.
constexpr int SE_RESULT = 2038;
constexpr int SE_BATTLE_END = 2039;
constexpr int EFFECT_WIN = 2001;
constexpr int EFFECT_LOSE = 2002;
constexpr int EFFECT_DRAW = 2003;
constexpr int EFFECT_START_EARLY = 2004;
constexpr int EFFECT_BATTLE_END = 2005;
constexpr int EFFECT_START_LATE = 2006;

/// An attack chain counts for this long after its last link.
constexpr double CHAIN_SECONDS = 30;
constexpr float CHAIN_SLIDE = 200;
/// Below this the interval hands over to the countdown.
constexpr double COUNT_DOWN_FROM = 6;
// A tick is 100 nanoseconds, so 25,000,000 ticks make 2,500 milliseconds.
constexpr std::int64_t TICKS_PER_MILLISECOND = 10000;
constexpr double DYNAMIS_PER_SECOND = 4;

DateTime Now() { return UserDataManager::Inst().GetSystemTime(); }
float FrameTime() { return Engine::Inst().DeltaTime(); }

/// Minutes and seconds of what is left; whole hours are not shown.
std::string ClockText(TimeSpan left) {
  // A span that has run out has negative parts, which the clamp turns into zeros: 3 minutes 5
  // seconds gives "03:05", and 2 seconds past the end gives "00:00".
  return fmt::format("{:02}:{:02}", std::max(0, left.Minutes()), std::max(0, left.Seconds()));
}

}  // namespace

void GuildBattleView::StartBattle(bool isUpdate) {
  _isBattle = true;
  // A skill's answer lost with a connection does not outlast the round it was sent in.
  _isLock = false;
  // An open picker keeps the bottom bar as it is; StartInterval makes the same exception, so
  // neither phase change pulls the bar away from under it.
  if (!_isPickerOpen) {
    _bottom.battleObj->SetActive(true);
    _bottom.intervalObj->SetActive(false);
  }
  _battleField->SetActive(true);
  _interval.obj->SetActive(false);
  _intervalTimer.obj->SetActive(false);
  _ownGuild.btn->SetInteractable(true);
  _rivalGuild.btn->SetInteractable(true);

  _skillCategory = SkillCategory::Regular;
  _regularSkillPage = _supportSkillPage = _guardianSkillPage = 0;
  UpdatePartyStatus();
  _isChangeMode = 0;
  // ST gain is counted from stUpdatedAt, so moving it to now keeps the time before this call from
  // being paid out as ST.
  if (isUpdate) {
    _selfInfo.stUpdatedAt = Now();
    UpdateBattleField(true);
  }
  if (_popupGuildGuardian) _popupGuildGuardian->CallClosePopup();
  if (_popupGuildUnit) _popupGuildUnit->CallClosePopup();
  _bottom.chatRect->SetParent(*_bottom.chatPos1);
  if (_partsGvgCountDown) _partsGvgCountDown->GetNode().SetActive(false);
}

void GuildBattleView::StartInterval() {
  // Healing stops before the field is replaced below, so no cooldown or ST is worked out during
  // the interval. UpdateAutoHeal starts it again with the next round.
  _coAutoHeal.Stop();
  _coAutoHeal = {};
  // The field held back by SetSkillExe takes over here, before anything below reads the battle's
  // instants or members. The reset matters because an optional that was moved from still holds a
  // value, and CoBattleLoopUI and SkillFlow both take a held field as the sign that the round is
  // over.
  if (_next_battle_field) {
    _battleFieldJson = std::move(_next_battle_field);
    _next_battle_field.reset();
  }
  if (_unitJsons) {
    for (UnitJson& unit : *_unitJsons) unit.ResetUseCount();
  }
  _isBattle = false;
  if (!_isPickerOpen) {
    _bottom.battleObj->SetActive(false);
    _bottom.intervalObj->SetActive(true);
  }
  _battleField->SetActive(false);
  _timerText->SetText("");
  _intervalTimer.timerText->SetText("");
  for (GuildInfo* info : {&_ownGuild, &_rivalGuild}) {
    // A badge may still be fading in from the round's last second.
    Tween::KillFade(info->chainGroup);
    info->chainGroup->SetAlpha(0);
    info->pinch->SetActive(false);
    info->dangerBG->SetActive(false);
  }
  if (_battleFieldJson) {
    // Full() comes first, so the guardian pictures, the HP and the member lists below show the
    // field as it leaves it.
    _battleFieldJson->Full();
    SetGuardianPicture(_ownGuild, _battleFieldJson->ownGuild);
    SetGuardianPicture(_rivalGuild, _battleFieldJson->rivalGuild);
    for (const bool isOwn : {true, false}) {
      const GuildJson& guild = isOwn ? _battleFieldJson->ownGuild : _battleFieldJson->rivalGuild;
      if (guild.guardian) SetGuildHP(isOwn, guild.guardian->hp, guild.guardian->max_hp);
    }
  }
  _ownGuild.btn->SetInteractable(false);
  _rivalGuild.btn->SetInteractable(false);
  _bottom.chatRect->SetParent(*_bottom.chatPos2);
  _changeSelectMember.reset();
  if (_battleFieldJson) {
    UpdateGuildMemberInterval(_battleFieldJson->GetOwnMember(true), static_cast<int>(EGvgRole::FRONT));
    UpdateGuildMemberInterval(_battleFieldJson->GetOwnMember(false), static_cast<int>(EGvgRole::BACK));
  }
  _interval.obj->SetActive(true);
  _intervalTimer.obj->SetActive(true);
  _bottom.changeRequestButton->MainTex()->LoadSprite("Textures/common/button/btn_blue");

  // Picks the instant that the interval clock counts to, testing in order: a battle not yet begun,
  // a battle that has ended, and otherwise the wait for the next round. Only the last case enables
  // the guardian, party and change request buttons. Without a field the old date and title stay
  // and the buttons are disabled.
  bool isNextRoundDue = false;
  if (_battleFieldJson) {
    const DateTime now = Now();
    if (_battleFieldJson->battle_begin_at > now) {
      _intervalTimerDate = _battleFieldJson->battle_begin_at;
      _interval.title->SetText("開戦まで");
    } else if (_battleFieldJson->is_battle_end != 0) {
      _intervalTimerDate = _battleFieldJson->battle_end_at;
      _interval.title->SetText("バトル終了");
    } else {
      _intervalTimerDate = _battleFieldJson->round_begin_at;
      _interval.title->SetText("インターバル");
      isNextRoundDue = true;
    }
  }
  const StructGuildPost* post = DBManager::Inst().GetGuildPost_ID(_selfInfo.postID);
  // The role change hint needs both a coming round and a post with that authority; an unknown post
  // ID counts as having none.
  _interval.bgSpanText->SetActive(isNextRoundDue && post &&
                                  ExStructGuildPost::IsGuildAuthority(*post, EGuildPostCategory::ROLE_CHANGE));
  for (const Ref<EffectButton>& button :
       {_bottom.selectGuardianButton, _bottom.selectPartyButton, _bottom.changeRequestButton}) {
    button->SetInteractable(isNextRoundDue);
  }
}

void GuildBattleView::UpdateAutoHeal() {
  // The old loop must stop first: two running together would take each frame off the cooldowns
  // twice. StandbySkill then brings the slots up to date without waiting for the new loop's first
  // pass.
  _coAutoHeal.Stop();
  StandbySkill();
  _coAutoHeal = _presenter->StartTask(CoAutoHeal());
}

void GuildBattleView::StartPinchBlur() {
  // Stopping the old task keeps two pulses from fading the same images against each other.
  _coPinchBlur.Stop();
  _coPinchBlur = _presenter->StartTask(CoPinchBlur());
}

Task GuildBattleView::CoBattleLoopUI() {
  UpdateAutoHeal();
  while (true) {
    // The counter makes the body run about once a second while the task itself wakes every frame.
    // Without a field it is wound up again, and the check repeats a second later.
    _loopConter -= FrameTime();
    if (_loopConter > 0 || !_battleFieldJson) {
      if (_loopConter <= 0) _loopConter = 1;
      co_await NextFrame();
      continue;
    }
    const BattleFieldJson& field = *_battleFieldJson;
    const DateTime now = Now();
    for (const bool isOwn : {true, false}) {
      const GuildJson& guild = isOwn ? field.ownGuild : field.rivalGuild;
      GuildInfo& info = isOwn ? _ownGuild : _rivalGuild;
      const float restX = isOwn ? _ownChainPosX : _rivalChainPosX;
      int chain = 0;
      // A chain whose last link was at 12:00:00 still counts at 12:00:29 and is gone at 12:00:30.
      if (guild.attack_chain && now < guild.attack_chain->last_chain_time + TimeSpan::FromSeconds(CHAIN_SECONDS))
        chain = guild.attack_chain->chain_count;
      // A single attack is no chain yet, so the badge slides out from 2 upward. Both targets are
      // computed from the stored rest position, so repeating the move each second does not push
      // the badge further.
      if (chain >= 2) {
        Tween::Fade(info.chainGroup, 1, 0.1f);
        Tween::MoveLocalX(info.chainRect, restX + CHAIN_SLIDE, 0.1f);
        info.chainNumberText->SetText(std::to_string(chain));
      } else {
        Tween::Fade(info.chainGroup, 0, 0.1f);
        Tween::MoveLocalX(info.chainRect, restX, 0.1f);
      }
    }
    const bool isStarted = field.battle_begin_at <= now;
    const bool isRound = field.round_begin_at <= now && now <= field.round_end_at;
    // A next field already waiting or an ended battle counts as an interval even while the round's
    // own instants still say it is running.
    const bool isInterval = _next_battle_field || field.is_battle_end != 0 ||
                            (field.truce_begin_at && *field.truce_begin_at < now && now < field.round_begin_at);
    if (!isStarted || !isRound || isInterval) {
      // Running out of time only zeroes the clock. The loop returns once _isChangeMode is set as
      // well, which SetSkillExe does when the battle ends and SkillFlow does after the last
      // motion, so a skill in progress can play out.
      _timerText->SetText("00:00");
      if (_isChangeMode != 0) co_return;
    } else {
      _timerText->SetText(ClockText(field.round_end_at - now));
    }
    _loopConter = 1;
    co_await NextFrame();
  }
}

Task GuildBattleView::CoBattleResult() {
  if (!_battleFieldJson || _battleFieldJson->round_results.empty()) co_return;
  // Only the last entry of the results counts, and a winner of 0 means a draw.
  const int winner = _battleFieldJson->round_results.back().win_guild_id;
  AssetManager::Inst().LoadPlaySE(SE_RESULT);
  const int effectID = winner == 0 ? EFFECT_DRAW : winner == _selfInfo.OwnGuildID ? EFFECT_WIN : EFFECT_LOSE;
  // The flag is shared with the callback, so it stays valid for whichever of the effect and this
  // coroutine lasts longer.
  auto isComplete = std::make_shared<bool>(false);
  const Ref<PartsEffect> effect = PartsEffect::Create(effectID, {this, [isComplete] { *isComplete = true; }});
  effect->SetParent(*_main);
  co_await Until([isComplete] { return *isComplete; });
}

Task GuildBattleView::CoIntervalLoopUI() {
  // The closing effect plays for the value 1 alone, while the loop below takes any value other
  // than 0 as ended.
  if (_battleFieldJson && _battleFieldJson->is_battle_end == 1) {
    AssetManager::Inst().LoadPlaySE(SE_BATTLE_END);
    PartsEffect::Create(EFFECT_BATTLE_END)->SetParent(*_main);
  }
  while (true) {
    const TimeSpan left = _intervalTimerDate - Now();
    const bool isEnded = _battleFieldJson && _battleFieldJson->is_battle_end != 0;
    // Tested on every frame, ahead of the once-a-second counter, so the handover comes promptly.
    // The 5 matches what CoCountDownLoopUI shows next, since 5.9 seconds left is cut to 5. An
    // ended battle has no round to count down to and stays in this loop.
    if (!isEnded && _partsGvgCountDown && left.TotalSeconds() < COUNT_DOWN_FROM) {
      _partsGvgCountDown->UpdateTime(5);
      co_return;
    }
    _loopConter -= FrameTime();
    if (_loopConter > 0 || !_battleFieldJson) {
      if (_loopConter <= 0) _loopConter = 1;
      co_await NextFrame();
      continue;
    }
    if (isEnded) {
      // The battle is over: the round clock counts to its close, and then the cover leads back to the preparation.
      if (left.Ticks() > 0) {
        _timerText->SetText(ClockText(left));
      } else {
        _timerText->SetText("00:00");
        _battleEndBase->SetActive(true);
      }
      co_await NextFrame();
      _loopConter = 1;
      co_await NextFrame();
      continue;
    }
    if (_intervalTimerDate > Now()) {
      _intervalTimer.timerText->SetText(ClockText(left));
      _loopConter = 1;
      co_await NextFrame();
      continue;
    }
    // Reached when the date has passed without a countdown widget to hand over to.
    co_return;
  }
}

Task GuildBattleView::CoCountDownLoopUI() {
  if (_battleFieldJson) {
    // The round clock waits on the whole of the coming round, rather than standing empty.
    _timerText->SetText(ClockText(_battleFieldJson->round_end_at - _battleFieldJson->round_begin_at));
    // Between rounds the field is asked for again before the next one starts; ahead of the
    // battle's first round no request is sent.
    if (_battleFieldJson->battle_begin_at <= Now()) GVGNet().SendBattleFieldGet();
  }
  bool isLastSecondShown = false;
  while (true) {
    const double left = (_intervalTimerDate - Now()).TotalSeconds();
    if (left <= 0) {
      // ST starts growing from the moment the round opens, not from its last change before the
      // interval.
      _selfInfo.stUpdatedAt = Now();
      co_return;
    }
    if (_partsGvgCountDown) {
      // Fractions are cut, so 4.7 seconds left shows 4. Below one second the start effect takes
      // over, and the flag keeps it from being created again on each remaining frame.
      if (left >= 1) {
        _partsGvgCountDown->UpdateTime(static_cast<int>(left));
      } else if (!isLastSecondShown) {
        isLastSecondShown = true;
        AssetManager::Inst().LoadPlaySE(SE_RESULT);
        const int round = _battleFieldJson ? _battleFieldJson->round_no : 0;
        PartsEffect::Create(round <= 2 ? EFFECT_START_EARLY : EFFECT_START_LATE)->SetParent(*_main);
      }
    }
    co_await NextFrame();
  }
}

Task GuildBattleView::CoAutoHeal() {
  // Starting at 1 makes the first pass regenerate at once; after that it happens about every
  // quarter of a second.
  float accumulator = 1.0f;
  while (true) {
    const float frame = FrameTime();
    accumulator += frame;
    SelfInfo& self = _selfInfo;
    if (self.nowCooldownTime > 0) self.nowCooldownTime -= frame;
    if (self.nowGuardianCooldownTime > 0) self.nowGuardianCooldownTime -= frame;
    // The keys are copied first because erasing a finished entry while walking the map itself
    // would invalidate the iterator.
    std::vector<int> recasting;
    for (const auto& [skill, left] : self.nowGuardianRecastTime) recasting.push_back(skill);
    for (const int skill : recasting) {
      float& left = self.nowGuardianRecastTime[skill];
      left -= frame;
      if (left < 0) self.nowGuardianRecastTime.erase(skill);
    }
    if (accumulator >= 0.25f) {
      while (accumulator > 0.25f) accumulator -= 0.25f;
      RegenerateNow();
    }
    co_await NextFrame();
  }
}

void GuildBattleView::RegenerateNow() {
  if (!_battleFieldJson) return;
  SelfInfo& self = _selfInfo;
  const DateTime now = Now();
  const MemberJson* member = _battleFieldJson->GetUser(self.UserID);
  // Set ahead of the clash check below, so the guardian's wait is kept current during a clash too.
  self.isGuardianWait =
      now < _battleFieldJson->round_begin_at + TimeSpan::FromSeconds(_battleFieldJson->ownGuild.guardian_wait_time);
  // A clash holds ST and the gauge where they are until it ends.
  if (member && member->dynamis_clash_end_at && *member->dynamis_clash_end_at >= now) return;

  // Both grow from the server's instants: what has been gained so far, in whole points.
  const auto gained = [now](DateTime since, double millisPerStep, double perStep) {
    // Partial steps count, and only the total is cut to whole points: 1,250 ms at 4 points per
    // 1,000 ms gives 5, and at 3 points per 500 ms gives 7.5, cut to 7.
    const auto millis = static_cast<double>((now - since).Ticks() / TICKS_PER_MILLISECOND);
    return static_cast<float>(std::trunc(millis / millisPerStep * perStep));
  };
  // The test for a maximum above zero guards the division below and keeps the clamp's bounds in
  // order.
  if (member && member->is_dynamis_mode == 0 && self.maxDynamisGauge > 0) {
    float gauge = static_cast<float>(self.dynamisGauge) + gained(self.dynamisGaugeUpdatedAt, 1000, DYNAMIS_PER_SECOND);
    // An instant ahead of the clock gives less; one far ahead must still give a number that can be shown.
    gauge = std::clamp(gauge, 0.0f, static_cast<float>(self.maxDynamisGauge));
    self.realDynamisGauge = static_cast<int>(gauge);
    SetDynamisButton(member->is_dynamis_mode, gauge / static_cast<float>(self.maxDynamisGauge));
  }

  // nowSt and stUpdatedAt are only read here. Since the gain is always added to that base, running
  // this more often does not add it twice.
  float st = self.nowSt + gained(self.stUpdatedAt, 500, self.healSt);
  // A negative maxSt is raised to 0, because std::clamp is undefined when its upper bound lies
  // below the lower one.
  st = std::clamp(st, 0.0f, std::max(0.0f, static_cast<float>(self.maxSt)));
  DrawSt(st, true);
  StandbySkill();
}

Task GuildBattleView::CoPinchBlur() {
  for (GuildInfo* info : {&_ownGuild, &_rivalGuild}) {
    info->dangerBG->SetColor({1, 1, 1, 0});
    info->pinchBlur->SetColor({1, 1, 1, 0});
  }
  while (true) {
    // One leg fades in and the next fades out, each waiting as long as its tweens run, so a pulse
    // takes one second. The background reaches only half opacity. The loop has no end of its own
    // and runs until its task is stopped.
    for (const float to : {1.0f, 0.0f}) {
      for (GuildInfo* info : {&_ownGuild, &_rivalGuild}) {
        Tween::Fade(info->dangerBG, to * 0.5f, 0.5f);
        Tween::Fade(info->pinchBlur, to, 0.5f);
      }
      co_await Seconds(0.5f);
    }
  }
}

}  // namespace VL
