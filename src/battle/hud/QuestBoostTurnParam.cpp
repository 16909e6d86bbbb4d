/*
 * Draws the dial for one turn change: Init lays out the boosts as they stood, SetTurn changes the
 * number with a hop, and Rotation moves the icons on by one place and announces the new boost. The
 * hop and the announcement are separate tasks that can run side by side, as they touch different
 * nodes. Init ends both, along with their tweens, and so may be called at any point of the
 * animation.
 */
#include "battle/hud/QuestBoostTurnParam.h"

#include <cmath>

#include "assets/AssetManager.h"
#include "base/Log.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "ui/ColorUtils.h"

namespace VL {
namespace {

const RegisterComponent<QuestBoostTurnParam> REGISTRATION("QuestBoostTurnParam");

constexpr float RADIUS = 150;
constexpr float FIRST_ANGLE = 205;
constexpr float ANGLE_STEP = 30;
constexpr float TURN_TIME = 0.3f;
constexpr float FLASH_TIME = 0.5f;
constexpr float HOP_HEIGHT = 10;
constexpr float HOP_TIME = 0.8f;
constexpr float BAND_SLIDE_TIME = 0.8f;
constexpr float BAND_REST_TIME = 2;
constexpr float UPGRADE_FADE_TIME = 1;

/// By `BoostTarget`.
constexpr const char* FRAMES[] = {"boost_turn_empty", "boost_turn_party", "boost_turn_enemy"};
constexpr Color RANK_COLORS[] = {
    Color::WHITE, {0, 1, 1, 1}, {1, 0, 1, 1}, {1, 0.92156863f, 0.015686275f, 1}, {1, 0, 0, 1}};

Color RankColor(int rank) { return rank >= 0 && rank < std::ssize(RANK_COLORS) ? RANK_COLORS[rank] : Color::GRAY; }

// The move is relative, so a hop begun in the middle of another would end off the resting place;
// the running one is ended first. Two yoyo loops go up by 10 and back.
Tween Hop(TweenedNode target) {
  Tween::KillMotion(target, true);
  return Tween::MoveBy(target, {0, HOP_HEIGHT}, HOP_TIME).SetLoops(2, Loop::Yoyo);
}

}  // namespace

void QuestBoostTurnParam::Bind(Binder& children) {
  children(_boostTextBase, "boostTextBase")(_boostText, "boostText")(_boostImageList, "boostIcon");
  children(_turnNoText, "turnNo")(_turnNoDigits, "digits")(_turnNoEffectText1, "tens")(_turnNoEffectText2, "units");
  children(_turnNoCircleEffect, "turnNoCircle")(_boostTurnCircle, "boostCircle");
}

void QuestBoostTurnParam::Init(std::span<const Boost> boostData) {
  // A short turn may end before the last one's announcement has.
  StopAllTasks();
  // Stopping the tasks does not cover tweens they started without awaiting, such as the exit of
  // the text band, so these are killed as well.
  for (const Ref<Node>& part : {_turnNoCircleEffect, _boostTurnCircle, _boostTextBase}) Tween::Kill(part);
  // A units hop that was cut short would leave the separate digits showing in place of the whole
  // number.
  _turnNoDigits->SetActive(false);
  _turnNoText->SetActive(true);
  _turnNoCircleEffect->SetAlpha(0);
  _boostTurnCircle->SetAlpha(0);
  _boostTextBase->SetX(_boostTextBase->Width());
  _boostText->SetText("");

  for (std::size_t i = 0; i < _boostImageList.size(); ++i) {
    Node& icon = _boostImageList[i]->GetNode();
    Tween::KillFade(icon);
    icon.SetAlpha(1);
    // Places beyond the end of the data show the empty frame.
    SetIcon(*_boostImageList[i], i < boostData.size() ? boostData[i] : std::nullopt);
  }
  PlaceIcons(0);
}

void QuestBoostTurnParam::SetIcon(Image& frame, const Boost& boost) {
  const int side = boost ? static_cast<int>(boost->boost_target) : 0;
  // A side outside the table leaves the frame's sprite as it was.
  if (side >= 0 && side < std::ssize(FRAMES)) frame.LoadSprite(std::string(AssetPaths::PATH_UI_BATTLE) + FRAMES[side]);
  // No boost gives side 0, so the test also keeps an empty optional from being read.
  frame.SetColor(side == 0 ? Color::WHITE : RankColor(boost->boost_rank));

  const std::string path = boost ? boost->GetEffectImagePath() : "";
  Image& picture = *frame.GetNode().Find("Icon")->GetComponent<Image>();
  picture.SetSprite(path.empty() ? nullptr : AssetManager::LoadSprite(path));
  picture.SetActive(picture.GetSprite() != nullptr);
}

void QuestBoostTurnParam::PlaceIcons(float turnedBy) {
  // The icons stand at 205, 235, 265 degrees and so on. Turned by 30, the second one reaches 205,
  // where the first one was. Init goes back to 0, so the dial looks unchanged only if its next
  // data has moved up one place.
  float degrees = FIRST_ANGLE - turnedBy;
  for (const Ref<Image>& icon : _boostImageList) {
    const float angle = degrees * RADIANS_PER_DEGREE;
    icon->GetNode().SetPosition({RADIUS * std::cos(angle), RADIUS * std::sin(angle)});
    degrees += ANGLE_STEP;
  }
}

void QuestBoostTurnParam::ShowTurn(const std::string& turnNoText) { _turnNoText->SetText(turnNoText); }

void QuestBoostTurnParam::SetTurn(const std::string& turnNoText) {
  AssetManager::Inst().LoadPlaySE(AssetPaths::SE_BATTLE_BOOST_TURN_CHANGE);
  // From 11 to 12 the units hop alone; from 9 to 10 or 19 to 20 the whole number does. The tens
  // are not compared, which suits a number that goes up by one. The old text is read here, so this
  // must come before SetText.
  const bool changesOnlyUnits =
      turnNoText.size() == 2 && _turnNoText->GetText().size() == 2 && turnNoText.back() != '0';
  _turnNoText->SetText(turnNoText);
  if (turnNoText.size() > 2) LogError("3桁以上は演出未対応です");
  StartTask(changesOnlyUnits ? HopUnits(turnNoText) : HopNumber());
}

Task QuestBoostTurnParam::HopNumber() {
  _turnNoText->SetOutlineColor(ColorUtils::TextDarkBrownLightColor.WithAlpha(0.5f));
  co_await Hop(_turnNoText);
  _turnNoText->SetOutlineColor(Color::BLACK.WithAlpha(0.5f));
}

Task QuestBoostTurnParam::HopUnits(std::string turnNoText) {
  _turnNoEffectText1->SetText(turnNoText.substr(0, 1));
  _turnNoEffectText2->SetText(turnNoText.substr(1));
  _turnNoText->SetActive(false);
  _turnNoDigits->SetActive(true);
  co_await Hop(_turnNoEffectText2);
  _turnNoDigits->SetActive(false);
  _turnNoText->SetActive(true);
}

void QuestBoostTurnParam::Rotation(const Boost& boostData) {
  StartTask(Announce(boostData ? boostData->GetDescriptionText() : ""));
}

// The text is taken by value because it is used after the first wait, when the caller's string may
// be gone.
Task QuestBoostTurnParam::Announce(std::string description) {
  co_await Tween::Number(0, ANGLE_STEP, TURN_TIME, {this, &QuestBoostTurnParam::PlaceIcons});
  Tween::Fade(_turnNoCircleEffect, 1, FLASH_TIME).SetLoops(2, Loop::Yoyo);
  // A turn without a boost ends here, with the dial turned and the ring flashing.
  if (description.empty()) co_return;

  _boostText->SetText(description);
  co_await Tween::Fade(_boostTurnCircle, 1, FLASH_TIME);
  Tween::Fade(_boostTurnCircle, 0, FLASH_TIME);
  co_await Tween::MoveX(_boostTextBase, 0, BAND_SLIDE_TIME);
  co_await RealSeconds(BAND_REST_TIME);
  Tween::MoveX(_boostTextBase, _boostTextBase->Width(), BAND_SLIDE_TIME);
}

void QuestBoostTurnParam::UpdateIconRank(int index, const Boost& boostData) {
  // An index outside the icon list throws.
  const Ref<Image> icon = _boostImageList.at(index);
  Tween::KillFade(icon);
  // The boost is swapped while the icon is invisible, between two fades of 1 second. Icon and
  // boost are captured by value because this runs after the call has returned.
  Tween::Fade(icon->GetNode(), 0, UPGRADE_FADE_TIME).OnComplete(this, [icon, boostData] {
    SetIcon(*icon, boostData);
    Tween::Fade(icon->GetNode(), 1, UPGRADE_FADE_TIME);
  });
}

}  // namespace VL
