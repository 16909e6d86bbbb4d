/*
 * Chooses the background of a battle and moves the camera-like zoom of its field. The quest, its
 * step and the story can each name a scene, which the illustration table translates into a battle
 * background. The zoom scales and shifts battleField, so what hangs on that node moves with it.
 */
#include "battle/stage/PartsQuestBattleCanvas.h"

#include <fmt/format.h>

#include "assets/AssetManager.h"
#include "base/Log.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/tween/Tween.h"
#include "master/DBManager.h"
#include "player/UserDataManager.h"

namespace VL {
namespace {

const RegisterComponent<PartsQuestBattleCanvas> REGISTRATION("PartsQuestBattleCanvas");

constexpr int DEFAULT_BACKGROUND = 21;
constexpr float ZOOM_SCALE = 1.05f;
constexpr float ZOOM_PULL = 0.22500002f;
constexpr float ZOOM_TIME = 0.2f;
constexpr float ZOOM_STAY = 0.6f;

// 0 stands for no scene, here and in the two functions below.
int SceneOfQuest(int questID) {
  const StructQuest* quest = DBManager::Inst().GetQuest_ID(questID);
  return quest ? quest->act_bg : 0;
}

int SceneOfStep(int questID, int stepID) {
  for (const StructQuestAct* step : DBManager::Inst().GetQuestAct_QuestID(questID)) {
    if (step->step_id == stepID) return step->background;
  }
  return 0;
}

int SceneOfStory() {
  const auto& progress = UserDataManager::Inst()._user_quest_progress;
  return progress ? progress->scenario_background : 0;
}

int ChooseBackground(int questID, int stepID) {
  int chosen = DEFAULT_BACKGROUND;
  // A later call overrides an earlier one, but only with a scene that leads to a battle
  // background. If the quest leads to 5, the step to none and the story to 8, the result is 8;
  // without the story it is 5.
  const auto prefer = [&chosen](int scene) {
    const StructIllustBackground* row = scene != 0 ? DBManager::Inst().GetIllustBackground_ID(scene) : nullptr;
    if (row && row->battle_bg_id != 0) chosen = row->battle_bg_id;
  };
  try {
    prefer(SceneOfQuest(questID));
    prefer(SceneOfStep(questID, stepID));
    prefer(SceneOfStory());
  } catch (const std::exception& error) {
    // What was chosen before the error still holds, so the battle gets a background anyway.
    LogError(error.what());
  }
  return chosen;
}

}  // namespace

void PartsQuestBattleCanvas::Bind(Binder& children) {
  children(battleField, "battleField")(effectPosLeft, "effectPosLeft")(effectPosRight, "effectPosRight");
  children(_backGround, "backGround");
}

void PartsQuestBattleCanvas::Init(int questID, int stepID) {
  const int background = ChooseBackground(questID, stepID);
  _backGround->SetSprite(AssetManager::LoadSprite(fmt::format("Textures/bg/Battle/{}", background)));
}

Task PartsQuestBattleCanvas::ZoomOn(Vec2 place) {
  Tween::Scale(battleField, ZOOM_SCALE, ZOOM_TIME);
  // The field moves against the place, which brings it nearer the middle: a place at x = 200
  // shifts the field by -45.
  Tween::MoveLocal(battleField, place * -ZOOM_PULL, ZOOM_TIME);
  // Counted from the start of the zoom: 0.2 of the 0.6 seconds go on moving in, which leaves 0.4
  // at rest.
  co_await Seconds(ZOOM_STAY);
  Tween::Scale(battleField, 1, ZOOM_TIME);
  // The scale takes the same time, so waiting for one of the two is enough.
  co_await Tween::MoveLocal(battleField, {}, ZOOM_TIME);
}

}  // namespace VL
