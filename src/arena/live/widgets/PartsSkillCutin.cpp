/*
 * Plays a skill banner once and then destroys its own node. Init looks up the character and the
 * skill, places the banner transparent at its side's starting point and starts CoSlide, which
 * brings it in, holds it, fades it out and reports to the caller.
 */
#include "arena/live/widgets/PartsSkillCutin.h"

#include "assets/AssetManager.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "master/DBManager.h"
#include "ui/ColorUtils.h"

namespace VL {
namespace {

const RegisterComponent<PartsSkillCutin> REGISTRATION("PartsSkillCutin");

constexpr Vec2 RevVec{-1, 1};
constexpr float START_X = 348;
constexpr float SLIDE_TIME = 0.1f;
constexpr float SHOWN_TIME = 3;

}  // namespace

Ref<PartsSkillCutin> PartsSkillCutin::Create(Node& parent) {
  return Instantiate<PartsSkillCutin>("PartsSkillCutin", parent);
}

void PartsSkillCutin::Bind(Binder& children) {
  children(_slideBase, "slideBase")(_edge, "edge")(_character, "character")(_text, "text");
}

void PartsSkillCutin::Init(int side, int characterID, int skillID, Action<int> completion) {
  if (characterID == 0 || skillID == 0) return;
  const StructCharacter* character = DBManager::Inst().GetCharacter_ID(characterID);
  const StructSkillGvg* skill = DBManager::Inst().GetSkillGvg_ID(skillID);
  if (!character || !skill) return;

  _character->SetSprite(AssetManager::LoadCharacterIconFace(character->illust_id, 1));
  _text->SetText(skill->name);
  _slideBase->SetAlpha(0);

  const bool isOwn = side == 1;
  const Color color = isOwn ? ColorUtils::OwnSkillColor : ColorUtils::RivalSkillColor;
  const Vec2 scale = isOwn ? Vec2{1, 1} : RevVec;
  _slideBase->SetX(isOwn ? -START_X : START_X);
  // The base is mirrored for the rival; the face and the name are mirrored back inside it, so that they read.
  for (Node* node : {_slideBase.Get(), &_character->GetNode(), &_text->GetNode()}) node->SetScale(scale);
  _text->SetAlign(isOwn ? TextAlign::Left : TextAlign::Right);
  _edge->SetColor(color);
  _text->SetOutlineColor(color);

  // The earlier run has to be stopped, or it would fade and destroy the node in the middle of the
  // new one.
  _coSlide.Stop();
  _coSlide = StartTask(CoSlide(side, std::move(completion)));
}

Task PartsSkillCutin::CoSlide(int side, Action<int> completion) {
  Tween::MoveX(_slideBase, 0, SLIDE_TIME);
  Tween::Fade(_slideBase, 1, SLIDE_TIME);
  // The wait starts together with the slide, which is not awaited: of the 3 seconds, 0.1 go to
  // sliding in. With the fade, which leaves the banner in place, the whole run takes about 3.1.
  co_await Seconds(SHOWN_TIME);
  Tween::Fade(_slideBase, 0, SLIDE_TIME);
  co_await Seconds(SLIDE_TIME);
  // The caller is told while the node still exists; destroying it has to be the last step.
  completion(side);
  GetNode().Destroy();
}

}  // namespace VL
