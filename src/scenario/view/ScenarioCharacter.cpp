/*
 * Dresses one place of the stage in a standing picture and a face, and moves, fades or hides it.
 * For each row SetCharacterControl ends the old tweens, loads the pictures through Dress and
 * starts Slide; HideUntilFadeIn and Play build on the state it leaves. Slides and fades set their
 * final state in OnKill, so one that is cut short still leaves the place in order.
 */
#include "scenario/view/ScenarioCharacter.h"

#include <algorithm>

#include "assets/AssetManager.h"
#include "base/Log.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "master/Enums.h"
#include "scenario/ScenarioTalkData.h"
#include "scenario/view/ECharaEffect.h"

namespace VL {
namespace {

const RegisterComponent<ScenarioCharacter> REGISTRATION("ScenarioCharacter");

constexpr int NORMAL_FACE = 11;
constexpr int DYNAMIS_VERSION = 3;
constexpr float SLIDE_SECONDS = 0.5f;
constexpr float FADE_SECONDS = 1;
/// How long a close-up or a bow is held.
constexpr float POSE_SECONDS = 0.8f;

}  // namespace

void ScenarioCharacter::Bind(Binder& children) {
  children(_standImage, ".")(_faceImage, "face");
  // The opposite place reads this too, to find its own outside and the start of a shift.
  _home = GetNode().Position();
}

void ScenarioCharacter::SetSigns(Node& signs, Text& nameText) {
  _signs = signs;
  _nameText = nameText;
}

void ScenarioCharacter::Init() {
  // Comes before the resets below, because the OnKill handlers set position, alpha and visibility
  // themselves.
  Tween::Kill(GetNode(), true);
  SetVisible(false);
  GetNode().SetAlpha(1);
  for (const Ref<Image>& image : {_standImage, _faceImage}) {
    image->SetSprite(nullptr);
    image->SetColor(Color::WHITE);
  }
  _imageID = _imageVer = 0;
}

void ScenarioCharacter::SetVisible(bool isVisible) {
  SetActive(isVisible);
  _signs->SetActive(isVisible);
}

void ScenarioCharacter::SetCharacterControl(const TalkSlot& slot, CharacterFadeType type,
                                            const ScenarioCharacter& opposite) {
  // A skip may arrive in the middle of the last row's movements.
  Tween::Kill(GetNode(), true);
  GetNode().SetAlpha(1);
  _fadeType = type;

  // Worked out before Dress, which overwrites _imageID with the row's id.
  const bool stays = type == CharacterFadeType::InFrame && slot.imageID == _imageID;
  // An id of 0 goes through without Dress: in FadeOut and EffectOut the old picture has to stay on
  // while it leaves. If Dress fails, the place is hidden.
  const bool isShown = type != CharacterFadeType::OutFrame && (slot.imageID == 0 || Dress(slot));
  SetVisible(isShown);
  if (!isShown) return;

  const bool isNamed = !slot.name.empty() && slot.name != "0";
  // A name of "0" counts as no name, and hides the plate as an empty one does.
  _nameText->SetText(isNamed ? slot.name : "");
  _nameText->GetNode().Parent()->SetActive(isNamed);
  if (!stays) Slide(type, opposite._home);
}

bool ScenarioCharacter::Dress(const TalkSlot& slot) {
  const StructIllust* illust = DBManager::Inst().GetIllust_ID(slot.imageID);
  if (!illust) {
    LogError(fmt::format("unknown illust id => {}", slot.imageID));
    return false;
  }
  const bool isDynamis = slot.imageVer == DYNAMIS_VERSION;
  // The offset is stored with its y the other way up from the node's, hence the minus.
  _faceImage->GetNode().SetPosition({static_cast<float>(isDynamis ? illust->dynamis_x : illust->x),
                                     -static_cast<float>(isDynamis ? illust->dynamis_y : illust->y)});
  _faceImage->SetActive(SetCharacterFaceImage(slot));

  // The face is already set by now, so a row that changes only the expression does not load the
  // standing picture again.
  if (slot.imageID == _imageID && slot.imageVer == _imageVer && _standImage->GetSprite()) return true;
  // Kept even if the load below fails; the sprite test above then makes the next row try again.
  _imageID = slot.imageID;
  _imageVer = slot.imageVer;
  _standImage->SetSprite(AssetManager::LoadCharacterStand(_imageID, _imageVer));
  if (!_standImage->GetSprite()) {
    LogWarning(fmt::format("not resources : {}{:02}", _imageID, _imageVer));
    return false;
  }
  _standImage->SetNativeSize();
  return true;
}

bool ScenarioCharacter::SetCharacterFaceImage(const TalkSlot& slot) {
  // This face has no picture of its own, so the caller hides the face image.
  if (slot.imageFace == NORMAL_FACE) return false;
  const std::string name = fmt::format("{}{:02}_{}", slot.imageID, slot.imageVer, slot.imageFace);
  // Id 1201, version 3 and face 12 make the name 120103_12; a sprite of that name is kept and not
  // loaded again.
  if (_faceImage->GetSprite() && _faceImage->GetSprite()->Name() == name) return true;

  _faceImage->SetSprite(AssetManager::LoadCharacterFace(slot.imageID, slot.imageVer, slot.imageFace));
  if (!_faceImage->GetSprite()) {
    LogWarning("not resources : " + name);
    return false;
  }
  _faceImage->SetNativeSize();
  return true;
}

void ScenarioCharacter::Slide(CharacterFadeType type, Vec2 oppositeHome) {
  using enum CharacterFadeType;
  // The centre is its own opposite, and has no outside.
  const float outward = _home.x == oppositeHome.x ? 0 : std::copysign(GetNode().Width(), _home.x - oppositeHome.x);
  // With home at x -300, the opposite at 300 and a width of 400, outward is -400 and outside lies
  // at x -700.
  const Vec2 outside = _home + Vec2{outward, 0};
  const Vec2 target = type == FadeOut ? outside : _home;

  // EffectIn and EffectOut start and end at home, so no slide is seen and the motion code does the
  // work.
  GetNode().SetPosition(type == Shift ? oppositeHome : type == FadeIn || type == InFrame ? outside : _home);
  // Runs at the end of the slide and also if the next row kills it, so someone on the way out is
  // hidden in both cases.
  _slide = Tween::MoveX(this, target.x, SLIDE_SECONDS).OnKill(this, [this, target, type] {
    GetNode().SetPosition(target);
    if (type == FadeOut) SetVisible(false);
  });
}

void ScenarioCharacter::HideUntilFadeIn(const TalkSlot& slot) {
  // _fadeType has to be the one SetCharacterControl chose for this same row.
  if (_fadeType == CharacterFadeType::EffectIn &&
      std::ranges::count(slot.EffectCodes(), ToInt(ECharaEffect::FADE_IN)) > 0)
    GetNode().SetAlpha(0);
}

void ScenarioCharacter::SetSpeaking(bool isSpeaking) {
  if (isSpeaking) GetNode().SetAsLastSibling();
  for (const Ref<Image>& image : {_standImage, _faceImage}) image->SetColor(isSpeaking ? Color::WHITE : Color::GRAY);
}

void ScenarioCharacter::Play(int code) {
  switch (ECharaEffect{code}) {
    using enum ECharaEffect;
    case FADE_IN: SetCharacterFade(true); break;
    case FADE_OUT: SetCharacterFade(false); break;
    case JUMP: Tween::Jump(this, GetNode().Position(), 30, 1, 0.3f).SetEase(Ease::Linear); break;
    case SHAKE: SetCloseUpCharacter(); break;
    case DOWN: SetDownCharacter(10, 0.3f, 0.15f); break;
    case DOWN_DEEP: SetDownCharacter(50, 0.5f, 0.2f); break;
    case SHAKE_2: Tween::PunchPosition(this, {15, 0}, 1, 5, 1); break;
    default: break;
  }
}

bool ScenarioCharacter::IsCharacterWait() const { return Tween::IsTweening(GetNode()); }

void ScenarioCharacter::SetCharacterFade(bool isFadein) {
  if (isFadein) {
    SetVisible(true);
    GetNode().SetAlpha(0);
  }
  // After a fade out the node is hidden and its alpha goes back to 1, so that the place is not
  // left transparent for its next use.
  Tween::Fade(Ref<Node>(GetNode()), isFadein ? 1 : 0, FADE_SECONDS).OnKill(this, [this, isFadein] {
    if (!isFadein) SetVisible(false);
    GetNode().SetAlpha(1);
  });
}

void ScenarioCharacter::SetCloseUpCharacter() {
  // Grows by 3 per cent, holds and shrinks back, in 1.35 seconds altogether.
  Tween::Sequence(GetNode())
      .Append(Tween::Scale(this, 1.03f, 0.4f))
      .AppendInterval(POSE_SECONDS)
      .Append(Tween::Scale(this, 1, 0.15f));
}

void ScenarioCharacter::SetDownCharacter(float moveY, float startDuration, float endDuration) {
  // Noted before the sequence moves the node, so that it comes back to the same height: from y 0,
  // DOWN sinks to -10, holds for 0.8 seconds and returns to 0.
  const float rest = GetNode().Position().y;
  Tween::Sequence(GetNode())
      .Append(Tween::MoveY(this, rest - moveY, startDuration))
      .AppendInterval(POSE_SECONDS)
      .Append(Tween::MoveY(this, rest, endDuration));
}

}  // namespace VL
