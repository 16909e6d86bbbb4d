/*
 * Plays a scene row by row until an end tag or the last row, then calls Finish. PlayRow fixes the
 * order: music, background and characters, the FadeIn and Fastest effects, the acting, the
 * message, the wait for a tap, and the Slowest effects. Taps by the player, automatic play and
 * rows that go on by themselves all meet in _isTap, which WaitTap uses up.
 */
#include <algorithm>

#include "assets/AssetManager.h"
#include "base/Log.h"
#include "engine/Ui.h"
#include "scenario/ScenarioPresenter.h"

namespace VL {
namespace {

constexpr int ANIMATED_HEADLINE = 1, SIMPLE_HEADLINE = 2;

bool IsEffect(const std::vector<TalkEffect>& effects, EEffect id) {
  return std::ranges::count(effects, id, &TalkEffect::id) > 0;
}

/// Such a row shows no text, and goes on by itself.
bool ReplacesMessage(const std::vector<TalkEffect>& effects) {
  return IsEffect(effects, EEffect::PLAY_ANIMATION_ON) || IsEffect(effects, EEffect::SCENE_CHANGE) ||
         IsEffect(effects, EEffect::CHARA_CUTIN);
}

}  // namespace

Task ScenarioPresenter::ScenarioProcess() {
  SetHeadLine();
  co_await PlayRemainingRows();
}

Task ScenarioPresenter::PlayRemainingRows() {
  // The end tag is read in ShowMessage, so the row that carries it still plays to its end.
  while (!_tag.GetEnd()) {
    const ScenarioTalkData* row = _model.NextRow();
    if (!row) break;
    co_await PlayRow(row);
  }
  Finish();
}

Task ScenarioPresenter::PlayRow(const ScenarioTalkData* row) {
  // Lets ScenarioSkip look at this row's message if the skip comes before ShowMessage.
  _unspokenRow = row;
  AssetManager::Inst().LoadPlayAudio(fmt::format("BGM/{}", row->bgm), row->bgm != 0);
  if (row->background != 0 && _view.SetBackGround(row->background)) _view.Balloons().Reset();
  SetCharacter(*row);
  _view.Cast().HideUntilFadeIn(*row);
  co_await While([this] { return _view.Cast().IsCharacterAppearanceWait(); });

  const Effects fadein = GetJustEffect(EffectBase::Phase::FadeIn, *row);
  const bool isMovie = IsEffect(fadein, EEffect::MOVIE);
  _view.LockScreen(isMovie);
  ExecEffects(fadein, *row);
  // Gives the effects a frame to get going before WaitEffect asks whether they are over.
  co_await NextFrame();
  co_await While([this] { return _view.Headline().IsHolding(); });
  co_await WaitEffect(fadein);
  _view.LockScreen(false);

  const Effects fastest = GetJustEffect(EffectBase::Phase::Fastest, *row);
  const bool isBalloonDisplay = !isMovie && !ReplacesMessage(fastest);
  // This tap outlasts the acting, because LetCharactersAct restores the value it found. It then
  // reaches WaitToAdvance, which need not wait for the player.
  if (ReplacesMessage(fastest)) _isTap = true;
  ExecEffects(fastest, *row);
  co_await NextFrame();
  co_await WaitEffect(fastest);

  co_await LetCharactersAct(row, isMovie);
  if (isBalloonDisplay) co_await ShowMessage(row);
  co_await WaitToAdvance(isMovie, isBalloonDisplay);

  const Effects slowest = GetJustEffect(EffectBase::Phase::Slowest, *row);
  ExecEffects(slowest, *row);
  co_await WaitEffect(slowest);
  co_await NextFrame();
}

void ScenarioPresenter::SetHeadLine() {
  const auto& [type, background, title, subTitle] = _model.GetHeadLine();
  if (type == SIMPLE_HEADLINE) return _view.Headline().SetTitle(title, subTitle);
  if (type != ANIMATED_HEADLINE) return;
  // The scene plays on without a headline.
  if (background == 0) return LogError(fmt::format("headline_bg is null : scenario id is {}", _model.ScenarioID()));
  _view.Headline().SetHeadlineEffect(background, title, subTitle);
}

void ScenarioPresenter::SetCharacter(const ScenarioTalkData& row) {
  // An Alpha row returns here, so the telop, the balloon popup and the emotions are not reset.
  if (row.balloon_type == BalloonType::Alpha) return _view.Cast().HideAll();
  _view.ResetTelop();
  _view.ResetBalloonPopup();
  _view.Cast().ResetEmotion();
  if (!IsFullScreenEffect(row)) _view.Cast().SetCharacter(row);
}

Task ScenarioPresenter::LetCharactersAct(const ScenarioTalkData* row, bool isMovie) {
  _view.Cast().Act(*row);

  // A tap meanwhile cuts the emotions short, and does not count for the line that follows.
  const bool isInitTap = _isTap;
  // Runs beside the acting and ends at the first tap, since its action returns true. In a movie
  // row that tap is set at once.
  _emotionTapWait = StartTask(WaitTap(isMovie, {this, [this] {
                                                  _view.Cast().EndCharacterEmotion();
                                                  return true;
                                                }}));
  co_await While([this] { return _view.Cast().IsActing(); });
  // If no tap came, the wait is still running and would take the one meant for the line.
  _emotionTapWait.Stop();
  _isTap = isInitTap;
}

Task ScenarioPresenter::ShowMessage(const ScenarioTalkData* row) {
  // From here on a skip starts with the next row, so this one is not handled twice.
  _unspokenRow = nullptr;
  if (row->balloon_type != BalloonType::None) _view.Balloons().DimPrevious();

  _tag.SetTagText(row->message);
  std::string strBalloon = _tag.GetText(true), strLog = _tag.GetText(false);
  std::vector<TipsInfo> tips = _tag.GetTips();

  Signal chosen;
  const auto onSelect = [&](const TagSettings::SelectInfo& option) {
    strBalloon = strLog = option.text;
    // They were placed in the text that the option replaces.
    tips.clear();
    // Comes before the signal, so that the jump is in place when the playback goes on to NextRow.
    _model.Choose(option.index, option.jumpID);
    chosen.Raise();
  };
  // Without options to show, the message goes straight to its balloon.
  if (_view.SetSelect(_tag.GetSelect(), {&chosen, onSelect})) {
    co_await chosen;
    co_await NextFrame();
  }

  _view.ShowLine(SpeakerType{row->speaker}, BalloonType{row->balloon_type}, strBalloon, tips);
  if (!strLog.empty()) _view.AddLog(SpeakerNameOf(*row), strLog);
  co_await Frames(2);
}

Task ScenarioPresenter::WaitTap(bool isMovie, Callback<bool()> tapAction) {
  while (true) {
    // Time adds up in Count while automatic play is on. A movie row counts as tapped on every
    // pass.
    if ((_auto.IsPlay() && _auto.Count()) || isMovie) _isTap = true;
    if (std::exchange(_isTap, false)) {
      _auto.ResetCount();
      // A false result keeps waiting with the count back at 0: at Normal, a tap that the balloon
      // absorbs is followed by a further 4 seconds before automatic play taps again.
      if (tapAction()) co_return;
    }
    co_await NextFrame();
  }
}

Task ScenarioPresenter::WaitToAdvance(bool isMovie, bool hasShownLine) {
  co_await WaitTap(isMovie, {this, [this] { return !_view.Balloons().AbsorbTap(); }});
  // Rows without a line leave the turn where it was.
  if (hasShownLine) _view.Balloons().PassTurn();
}

}  // namespace VL
