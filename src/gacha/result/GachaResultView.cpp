/*
 * Plays a gacha draw from the opening animation to the talk of newly joined characters. SetData
 * lays out the stones and starts CoAnim, which reveals them after a tap. Stones are then opened
 * singly or by CoOpen, and _arOpened records which are done; UpdateButton derives the buttons from
 * it. Once all are open, Retry draws again and enters the presenter anew, while Decide confirms a
 * held draw and runs CoTalk, which ends on the gacha top screen.
 */
#include "gacha/result/GachaResultView.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/popup/PopupCommonSlide.h"
#include "app/screen/BPresenter.h"
#include "app/screen/MVPManager.h"
#include "assets/AssetManager.h"
#include "assets/AssetPaths.h"
#include "assets/ResourceContents.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Input.h"
#include "engine/layout/GridLayout.h"
#include "engine/rig/Rig.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "gacha/GachaParam.h"
#include "gacha/result/GachaResultModel.h"
#include "gacha/result/PartsGachaStone.h"
#include "gacha/result/PopupGachaCloseup.h"
#include "master/DBManager.h"
#include "net/APIManager.h"
#include "ui/EffectButton.h"
#include "ui/PopupHelpWindow.h"

namespace VL {
namespace {

using SkeletonType = AssetManager::SkeletonType;

constexpr float ANIM_TIMER_CAP = 10;
constexpr float LOOP_BEFORE_TAP = 2;
constexpr float REVEAL_LENGTH = 2;
constexpr float FLASH = 0.2f;
constexpr int STONES_PER_LINE = 5;
constexpr float SINGLE_SCALE = 2;
constexpr float FANFARE_POP = 0.25f;

// A character without a master row counts as rarity 0.
int RarityOf(int characterId) {
  const StructCharacter* character = DBManager::Inst().GetCharacter_ID(characterId);
  return character ? character->rarity : 0;
}

// The result 0 stands for no sound, and CoAnim tests for it before playing.
int RevealSound(int rarity) {
  if (rarity <= 3) return AssetPaths::SE_GACHA_NORMAL;
  if (rarity == 4) return AssetPaths::SE_GACHA_RARE4;
  if (rarity == 5) return AssetPaths::SE_GACHA_RARE5;
  return 0;
}

/// Lines are written with "\n", or with "¥n" in older rows.
std::string TalkText(std::string message) {
  // The first mark is a backslash followed by the letter n, as typed in the data, not a line
  // break.
  for (const std::string_view mark : {"\\n", "¥n"}) message = Strings::Replace(message, mark, "\n");
  return message;
}

}  // namespace

void GachaResultView::Bind(Binder& children) {
  children(_skeltonAnim, "opening")(_backGround, "background")(_grid, "stones")(_bonus, "bonus");
  children(_bonusText, "bonus/text")(_retryCount, "retryCount")(_retryCountText, "retryCount/text");
  children(_allOpenButton, "allOpenButton")(_retryButton, "retryButton")(_okButton, "okButton")(_white, "white");
  children(_talkCanvasGroup, "talk")(_talkMessage, "talk/message")(_talkFacePosition, "talk/face");
  children(_talkFaceImage, "talk/face/image")(_talkCharacter, "talk/character");
  children(_single, "single")(_singleFanfare, "single/fanfare")(_singleName, "single/fanfare/name");
  children(_singleStars, "single/fanfare/stars");
}

// Runs again for each redraw on the same view, so everything the last draw changed is put back
// here. The callbacks keep a reference to the model, which must outlive them.
void GachaResultView::SetData(GachaResultModel& model) {
  _arResult.clear();
  // Stones are reused across draws and hidden first: after a draw of ten, a draw of one leaves
  // nine hidden. _arResult can therefore be longer than _arOpened, which has one entry for each
  // result of this draw.
  for (Node& child : _grid->Children()) {
    child.SetActive(false);
    _arResult.push_back(child.GetComponent<PartsGachaStone>());
  }
  _talkCanvasGroup->SetActive(false);
  _talkCanvasGroup->SetAlpha(0);
  const API::EventGachaResult& draw = model._eventGachaResult;
  _isBonus = !draw.gacha_bonuses.empty();
  _arOpened.clear();
  // Starting at 3 keeps the animation name valid when rarities are lower or unknown: rarity 0
  // still plays ANIME3_R3.
  int maxRarity = 3;
  for (size_t i = 0; i < draw.gacha_result.size(); ++i) {
    if (i == _arResult.size()) _arResult.push_back(PartsGachaStone::Create(*_grid));
    _arOpened.push_back(false);
    _arResult[i]->SetActive(true);
    _arResult[i]->Init(draw.gacha_result[i], {this, [this, &model, i] { OnStoneOpened(model, static_cast<int>(i)); }});
    maxRarity = std::max(maxRarity, RarityOf(draw.gacha_result[i].resource_id));
  }
  // A short draw stands in the middle rather than at the start of a full line.
  _grid->GetComponent<GridLayout>()->SetColumns(
      std::clamp(static_cast<int>(draw.gacha_result.size()), 1, STONES_PER_LINE));
  _grid->SetScale(draw.gacha_result.size() == 1 ? SINGLE_SCALE : 1);
  _single->SetActive(false);
  _singleFanfare->SetActive(false);
  // OpenAll switched it off during the last draw.
  _allOpenButton->SetInteractable(true);
  _allOpenButton->SetOnClick({this, [this, &model] { OpenAll(model); }});
  _retryButton->SetOnClick({this, &GachaResultView::Retry});
  _okButton->SetOnClick({this, [this, &model] { Decide(model); }});

  _skeltonAnim->SetData(AssetManager::LoadOtherEffect(SkeletonType::Gacha), 1);
  _skeltonAnim->SetMixTime(0);
  for (const Ref<EffectButton>& button : {_allOpenButton, _retryButton, _okButton}) button->SetActive(false);
  _backGround->SetActive(false);
  _bonus->SetActive(false);
  _retryCount->SetActive(false);
  // The stones wait behind the opening.
  _grid->SetActive(false);
  // An opening still running from an earlier entry would change the same nodes, so it is stopped
  // before the new one starts.
  _coAnim.Stop();
  _coAnim = StartTask(CoAnim(model, maxRarity));
}

// Steps through the opening once a frame: 0 starts the loops, 1 lets them run for LOOP_BEFORE_TAP,
// 2 waits for a tap, 3 starts the reveal and 4 lets it play for REVEAL_LENGTH. Taps are read in
// state 2 alone, so an early one does not skip ahead.
Task GachaResultView::CoAnim(const GachaResultModel& model, int maxRarity) {
  _white->SetAlpha(0);
  _animTimer = 0;
  _animState = 0;
  _isAnimLoop = true;
  _skeltonAnim->SetActive(true);
  while (_isAnimLoop) {
    // State 2 may wait without limit, so the timer stops growing at the cap. The cap has to stay
    // above both lengths compared with it, or those states would never end.
    if (_animTimer < ANIM_TIMER_CAP) _animTimer += Engine::Inst().DeltaTime();
    switch (_animState) {
      case 0:
        _skeltonAnim->Play("ANIME_LOOP1", true, 5);
        _skeltonAnim->Play("ANIME_LOOP2", true, 4);
        _skeltonAnim->Play("ANIME1", false, 3);
        _animState = 1;
        _animTimer = 0;
        break;
      case 1:
        if (_animTimer > LOOP_BEFORE_TAP) {
          _skeltonAnim->Play("ANIME2", true, 2);
          _animState = 2;
        }
        break;
      case 2:
        if (IsClick()) _animState = 3;
        break;
      case 3:
        if (const int sound = RevealSound(maxRarity)) AssetManager::Inst().LoadPlaySE(sound);
        // The best rarity of the whole draw picks the reveal: rarities 3, 5 and 4 give ANIME3_R5.
        _skeltonAnim->Play(fmt::format("ANIME3_R{}", maxRarity), false, 1);
        _animState = 4;
        _animTimer = 0;
        break;
      default:
        if (_animTimer > REVEAL_LENGTH) _isAnimLoop = false;
    }
    co_await NextFrame();
  }
  // The screen turns fully white before the opening is exchanged for the stones, which hides the
  // switch. Buttons and texts are set before the white fades out again.
  Tween::Fade(_white, 1, FLASH);
  co_await Seconds(FLASH);

  _skeltonAnim->ClearTrack(5);
  _skeltonAnim->SetActive(false);
  _backGround->SetActive(true);
  _grid->SetActive(true);
  const API::EventGachaResult& draw = model._eventGachaResult;
  _single->SetActive(draw.gacha_result.size() == 1);
  // A draw still to be decided shows its remaining redraws, and a bonus is shown only for a
  // completed one. Of several bonuses, the first is named.
  if (draw.gacha_type == GachaResultModel::SELECT) {
    _retryCount->SetActive(true);
    _retryCountText->SetText(Strings::Format(RetryCountTemp, draw.rest_execution_count));
  } else if (!draw.gacha_bonuses.empty()) {
    const auto& bonus = draw.gacha_bonuses.front();
    _bonus->SetActive(true);
    _bonusText->SetText(Strings::Format(
        BonusTemp, ResourceContents::GetContentData(bonus.resource_type, bonus.resource_id).name, bonus.amount));
  }
  UpdateButton(model);
  Tween::Fade(_white, 0, FLASH);
  co_await Seconds(FLASH);
}

bool GachaResultView::IsClick() { return Input::Inst().IsTouchBegan(); }

// While a stone is closed, only the button that opens all is offered. After that OK appears,
// joined by the redraw if the draw is undecided and at least one is left: a count of 1 shows both,
// 0 shows OK alone.
void GachaResultView::UpdateButton(const GachaResultModel& model) {
  _allOpenButton->SetActive(false);
  _retryButton->SetActive(false);
  _okButton->SetActive(false);
  if (std::ranges::find(_arOpened, false) != _arOpened.end()) return _allOpenButton->SetActive(true);
  _okButton->SetActive(true);
  const API::EventGachaResult& draw = model._eventGachaResult;
  _retryButton->SetActive(draw.gacha_type == GachaResultModel::SELECT && draw.rest_execution_count >= 1);
}

// Opening all asks for each stone's close-up itself, and marks the stone first; a second one would only repeat it.
void GachaResultView::OnStoneOpened(const GachaResultModel& model, int index) {
  const bool wasOpened = _arOpened.at(index);
  _arOpened.at(index) = true;
  // A draw of one has its fanfare however the stone was opened, so this comes before the early
  // return.
  if (_arOpened.size() == 1) ShowSingleFanfare(model._eventGachaResult.gacha_result.at(index).resource_id);
  if (wasOpened) return UpdateButton(model);
  CharacterDetail(model._eventGachaResult.gacha_result.at(index));
  UpdateButton(model);
}

void GachaResultView::ShowSingleFanfare(int characterId) {
  const StructCharacter* character = DBManager::Inst().GetCharacter_ID(characterId);
  const StructIllust* illust = character ? DBManager::Inst().GetIllust_ID(character->illust_id) : nullptr;
  std::string stars;
  for (int i = 0; i < RarityOf(characterId); ++i) stars += "★";
  _singleStars->SetText(stars);
  _singleName->SetText(illust ? std::string(illust->full_name) : "");
  _singleFanfare->SetActive(true);
  _singleFanfare->SetScale(1.4f);
  Tween::Scale(_singleFanfare, 1, FANFARE_POP);
}

// The close-up opens for new characters and for rarities above 4: a known 4 is passed over, while
// a known 5 or a new 3 is shown. BonusCheck follows in both cases, either at once or when the
// popup closes. The result tells whether a popup was opened.
bool GachaResultView::CharacterDetail(const Result& result) {
  const Action<> closeAction{this, &GachaResultView::BonusCheck};
  if (result.is_new == 0 && RarityOf(result.resource_id) <= 4) {
    closeAction();
    return false;
  }
  _popupGachaCloseup = PopupGachaCloseup::Create();
  _popupGachaCloseup->Init(result.resource_id, closeAction);
  _popupGachaCloseup->CallOpenPopup();
  return true;
}

void GachaResultView::BonusCheck() {
  // Reached after each stone, but the message has to wait until the last one is open.
  if (_isBonus && std::ranges::find(_arOpened, false) == _arOpened.end()) {
    PopupCommonSlide::Show("ガチャのおまけを\nプレゼントボックスに送りました。");
  }
}

void GachaResultView::OpenAll(const GachaResultModel& model) {
  _allOpenButton->SetInteractable(false);
  _coOpen.Stop();
  _coOpen = StartTask(CoOpen(model));
}

Task GachaResultView::CoOpen(const GachaResultModel& model) {
  // Both bounds are needed, as _arResult may still hold hidden stones of a larger earlier draw.
  for (size_t i = 0; i < _arResult.size() && i < _arOpened.size(); ++i) {
    // Checked anew on each turn, since the player can tap a stone while this task waits.
    if (_arOpened[i]) continue;
    const Result result = model._eventGachaResult.gacha_result.at(i);
    _arResult[i]->Open();
    _arOpened[i] = true;
    UpdateButton(model);
    co_await Seconds(0.1);
    CharacterDetail(result);
    // The next stone waits until the player has closed the close-up, so popups do not pile up.
    co_await While([this] { return _popupGachaCloseup && _popupGachaCloseup->IsOpen(); });
    co_await Seconds(0.5);
  }
}

// Repeats the draw with the parameters left in GachaParam. Entering the presenter with the reply
// sends it through the model and back to SetData.
void GachaResultView::Retry() {
  const GachaParam& gacha = GachaParam::Inst();
  APIManager::Inst()
      .SendGachaExecuteApi(gacha._gacha_id, gacha._gacha_category, gacha._gacha_type, gacha._price, gacha._num,
                           gacha._tab_id)
      .Then(this, [this](const Json& reply) { _presenter->OnEnter(false, reply); });
}

void GachaResultView::Decide(GachaResultModel& model) {
  // A negative count skips the confirmation; 0 does not, so a draw with its redraws used up is
  // still confirmed before the talk.
  if (model._eventGachaResult.rest_execution_count < 0) {
    StartTask(CoTalk(model));
    return;
  }
  APIManager::Inst().SendGachaConfirmSelectApi().Then(this, [this, &model] {
    // Characters left here would make the next result screen show them as a held draw.
    GachaParam::Inst().Reset();
    StartTask(CoTalk(model));
  });
}

// Lets each new character with join lines speak, one tap per line. Characters already owned or
// without lines are skipped, and the change to the top screen follows even if nobody speaks.
Task GachaResultView::CoTalk(const GachaResultModel& model) {
  _okButton->SetActive(false);
  _retryButton->SetActive(false);
  for (const Result& result : model._eventGachaResult.gacha_result) {
    if (result.is_new == 0) continue;
    auto rows = DBManager::Inst().GetScenarioCharacterJoinTalk_CharacterID(result.resource_id);
    if (rows.empty()) continue;
    // The lines are spoken in the order of their no, whatever order the table gives them in.
    std::ranges::stable_sort(rows, {}, &StructScenarioCharacterJoinTalk::no);
    _talkCanvasGroup->SetActive(true);
    Tween::Fade(_talkCanvasGroup, 1, FLASH);
    for (const StructScenarioCharacterJoinTalk* row : rows) {
      const StructIllust* illust = DBManager::Inst().GetIllust_ID(row->image_id);
      _talkCharacter->SetSprite(AssetManager::LoadCharacterStand(row->image_id, row->image_ver));
      const bool hasFace = SetCharacterFaceImage(*_talkFaceImage, row->image_id, row->image_ver, row->image_face);
      _talkFacePosition->SetActive(hasFace);
      // The y value changes sign: a dynamis_y of 120 places the face at -120. Without an illust
      // row the face stays where it was.
      if (illust)
        _talkFacePosition->SetPosition({static_cast<float>(illust->dynamis_x), static_cast<float>(-illust->dynamis_y)});
      if (row->voice_id != 0) AssetManager::Inst().LoadPlayVoice(row->image_id, row->voice_id);
      _talkMessage->SetText(TalkText(std::string(row->message)));
      co_await NextFrame();
      co_await Until(&GachaResultView::IsClick);
      // Moves past the frame of the tap, so that one tap does not end the next line too.
      co_await NextFrame();
    }
    Tween::Fade(_talkCanvasGroup, 0, FLASH);
    co_await Seconds(FLASH);
  }
  using enum PopupHelpWindow::TUTORIAL_PAGE;
  if (!PopupHelpWindow::IsAlreadyRead(GACHA_READY)) PopupHelpWindow::SetAlreadyRead(GACHA_READY);
  MVPManager::Inst().ChangeView(EUINames::UIGachaTop);
}

// Returns whether a face is to be laid over the character; the caller hides the face node on
// false. The normal face needs no overlay, and a sprite that already has the wanted name is kept
// without loading. Id 12, version 1 and face 3 give the name 1201_3. A face that cannot be loaded
// is logged, and the talk goes on without it.
bool GachaResultView::SetCharacterFaceImage(Image& chara, int id, int imageVer, int imageFace) {
  const std::string name = fmt::format("{}{:02}_{}", id, imageVer, imageFace);
  if (imageFace == NormalFaceID) return false;
  if (chara.GetSprite() && chara.GetSprite()->Name() == name) return true;
  if (const auto face = AssetManager::LoadCharacterFace(id, imageVer, imageFace)) {
    chara.SetSprite(face);
    return true;
  }
  LogWarning(chara.GetNode().Name(), "not resources : " + name);
  return false;
}

}  // namespace VL
