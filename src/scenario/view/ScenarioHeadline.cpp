/*
 * Opens a scene with a title in one of three ways: a card that fades in and out, texts laid over
 * an effect, or a headline built over a background picture. SetHeadlineEffect chooses by id, and
 * only the effect and the picture store their task in `_animated`, which IsHolding reads; a card
 * therefore never holds the scene. Those two make their nodes under a stage and destroy them when
 * they end, while Clear cuts any of the three short.
 */
#include "scenario/view/ScenarioHeadline.h"

#include "assets/AssetManager.h"
#include "base/Log.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "scenario/effects/DefsEffect.h"
#include "scenario/view/ScenePictures.h"
#include "ui/PartsEffect.h"

namespace VL {
namespace {

const RegisterComponent<ScenarioHeadline> REGISTRATION("ScenarioHeadline");

constexpr int SE_HEADLINE = 3037;
constexpr float FADE_SECONDS = 0.5f;
constexpr float CARD_SECONDS = 3;
constexpr float UNFOLD_SECONDS = 0.2f;
constexpr float READING_SECONDS = 2;

Node& Write(const Node& root, std::string_view id, const std::string& text) {
  const Ref<Node> node = root.Find(id);
  node->GetComponent<Text>()->SetText(text);
  return *node;
}

}  // namespace

void ScenarioHeadline::Bind(Binder& children) {
  children(_card, "card")(_titleText, "cardTitle")(_subTitleText, "cardSubTitle")(_stage, "stage");
  children(_effectStage, "effectStage");
}

// A stopped task never reaches its own Destroy, so both stages are emptied here. The card's fades
// are not awaited by ShowCard, so they are killed separately from it.
void ScenarioHeadline::Clear() {
  StopAllTasks();
  Tween::Kill(_card);
  _card->SetActive(false);
  _stage->DestroyChildren();
  _effectStage->DestroyChildren();
}

void ScenarioHeadline::SetTitle(const std::string& title, const std::string& subTitle) {
  _titleText->SetText(title);
  _subTitleText->SetText(subTitle);
  // The card must be transparent before it is switched on, because ShowCard starts the fade only
  // half a second later.
  _card->SetAlpha(0);
  _card->SetActive(true);
  StartTask(ShowCard());
}

Task ScenarioHeadline::ShowCard() {
  co_await Seconds(FADE_SECONDS);
  Tween::Fade(_card, 1, FADE_SECONDS);
  // Counts from the start of the fade-in, which is not awaited: the card is full for 3 - 0.5 = 2.5
  // seconds.
  co_await Seconds(CARD_SECONDS);
  Tween::Fade(_card, 0, FADE_SECONDS);
}

void ScenarioHeadline::SetHeadlineEffect(int backGoundID, const std::string& title, const std::string& subTitle) {
  if (!DefsEffect::IsListed(backGoundID)) {
    LogWarning(fmt::format("PartsEffect is notFound : {}", backGoundID));
    // The same number is now read as a background id instead of an effect id.
    _animated = StartTask(PlayOverPicture(backGoundID, title, subTitle));
  } else if (PartsEffect::IsLooping(backGoundID)) {
    // The scene would wait for its end for ever.
    SetTitle(title, subTitle);
  } else {
    _animated = StartTask(PlayEffect(backGoundID, title, subTitle));
  }
}

// The strings are taken by value because the coroutine suspends and may outlast the caller's own.
Task ScenarioHeadline::PlayEffect(int effectID, std::string title, std::string subTitle) {
  AssetManager::Inst().LoadPlaySE(SE_HEADLINE);
  Signal completed;
  const Ref<PartsEffect> effect = PartsEffect::Create(effectID, completed.Raiser());
  effect->SetParent(*_effectStage);

  const Ref<Node> texts = Instantiate("PartsHeadlineTexts", *_effectStage);
  Write(*texts, "TitleText", title).SetPosition(effect->GetBonePosition("title_main"));
  Write(*texts, "SubTitleText", subTitle).SetPosition(effect->GetBonePosition("title_sub"));
  Tween::Fade(texts, 1, FADE_SECONDS).SetDelay(FADE_SECONDS);

  co_await completed;
  texts->Destroy();
}

Task ScenarioHeadline::PlayOverPicture(int backGoundID, std::string title, std::string subTitle) {
  const Ref<Node> headline = AssetManager::LoadScenaioEffect("HeadLine", *_stage);
  // Without the headline the task ends at once, so the scene is not held.
  if (!headline) co_return;
  headline->Find("BackGround")->GetComponent<Image>()->SetSprite(ScenePictures::Background(backGoundID));
  Write(*headline, "TitleText", title);
  Write(*headline, "SubTitleText", subTitle);

  const Ref<Node> titleBase = headline->Find("TitleBase"), textBase = headline->Find("TextBase"),
                  whiteBase = headline->Find("WhiteBase");
  // The starting pose: no white, no text, and a title base squashed flat, which the scaling then
  // unfolds.
  whiteBase->SetAlpha(0);
  textBase->SetAlpha(0);
  titleBase->SetScale({1, 0});
  co_await Tween::ScaleY(titleBase, 1, UNFOLD_SECONDS);
  co_await Tween::Fade(textBase, 1, FADE_SECONDS);
  co_await RealSeconds(READING_SECONDS);
  co_await Tween::Fade(whiteBase, 1, FADE_SECONDS);
  // The text goes once the white is full, so the last fade runs without it.
  textBase->SetAlpha(0);
  co_await Tween::Fade(headline, 0, FADE_SECONDS);
  headline->Destroy();
}

}  // namespace VL
