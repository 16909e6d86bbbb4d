/*
 * Places one pin on the step map and chooses its picture from the step's type. Init sets the
 * position, the picture and the tap action, and UpdateMarkIcon shows or hides the mark afterwards.
 * The tap looks at that mark, so the mark decides whether the step's action runs.
 */
#include "quest/step/PartsStep.h"

#include <fmt/format.h>

#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/tween/Tween.h"
#include "master/Enums.h"
#include "quest/step/MapPositionParam.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PartsStep> REGISTRATION("PartsStep");

constexpr char PIN_FOLDER[] = "Textures/ui/quest/act/";
constexpr char GOAL[] = "goal_pin";
constexpr float ARROW_BOB = 14;
constexpr float ARROW_BOB_TIME = 0.45f;

// Null for a step that has no picture.
const char* PinOf(int questType) {
  switch (static_cast<EQuestType>(questType)) {
    case EQuestType::ENEMY:
    case EQuestType::GUARDIAN: return "battle_pin";
    case EQuestType::STORY: return "story_pin";
    case EQuestType::HP_HEAL: return "hp_recovery_pin";
    case EQuestType::SP_HEAL:
    case EQuestType::HPSP_HEAL: return "sp_recovery_pin";
    case EQuestType::ITEM_NORMAL: return "item_pin";
    case EQuestType::ITEM_RARE: return "rare_item_pin";
    case EQuestType::ITEM_SP: return "random_pin";
    default: return nullptr;
  }
}

}  // namespace

void PartsStep::Bind(Binder& children) {
  // The picture and the button are two components of the same child.
  children(_stepIcon, "stepIcon")(_button, "stepIcon")(_stepBase, "base")(_MarkIcon, "mark")(_arrow, "arrow");
}

void PartsStep::Awake() {
  PartsBase::Awake();
  // Each leg takes 0.45 seconds and Yoyo runs it backwards, so one bob out and back takes 0.9.
  Tween::MoveBy(_arrow, {0, ARROW_BOB}, ARROW_BOB_TIME).SetLoops(Tween::FOREVER, Loop::Yoyo);
}

void PartsStep::Init(int x, int y, int questType, bool is_first, bool isClearRoute, bool isGoal, bool isSave,
                     Action<> iconClickMoveAction) {
  GetNode().SetLocalPosition(MapPositionParam::GetStepVector2Pos(x, y));
  IS_SAVE = isSave && !is_first;
  // An earlier Init may have hidden the picture for a type without a pin, and nothing below shows
  // it again.
  _stepIcon->SetActive(true);
  if (isGoal) {
    _stepIcon->LoadSprite(fmt::format("{}{}", PIN_FOLDER, GOAL));
  } else {
    SetIcon(questType, is_first, isClearRoute);
  }
  _button->SetOnClick(this, [this, iconClickMoveAction] {
    // Checked at each tap, so a later UpdateMarkIcon takes effect without a new Init.
    if (_MarkIcon->IsActive()) iconClickMoveAction();
  });
}

void PartsStep::SetIcon(int eQuestType, bool is_first, bool isClearRoute) {
  if (const char* pin = PinOf(eQuestType)) {
    // A STORY step gives story_pin_lock if is_first is true and isClearRoute false, and story_pin
    // otherwise.
    _stepIcon->LoadSprite(fmt::format("{}{}{}", PIN_FOLDER, pin, is_first && !isClearRoute ? "_lock" : ""));
  } else {
    _stepIcon->SetActive(false);
  }
}

void PartsStep::UpdateMarkIcon(bool isNext) { _MarkIcon->SetActive(isNext); }

Vec2 PartsStep::GetStepBasePosition() const { return _stepBase->WorldPosition(); }

}  // namespace VL
