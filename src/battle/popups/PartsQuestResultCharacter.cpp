/*
 * Fills a result card from a combatant and plays a level-up run on its experience gauge.
 * SetCharacterData sets the face, HP and ST, then starts the run with sample values. The run is a
 * task that fills the gauge once for each level gained and then moves it to what is left over, and
 * a new run replaces the one before.
 */
#include "battle/popups/PartsQuestResultCharacter.h"

#include <fmt/format.h>

#include "assets/AssetManager.h"
#include "battle/stage/Gauges.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "master/DBManager.h"
#include "player/combat/QuestCharacterParam.h"

namespace VL {
namespace {

const RegisterComponent<PartsQuestResultCharacter> REGISTRATION("PartsQuestResultCharacter");

constexpr float SAMPLE_START = 0.8f;
constexpr float SAMPLE_GAUGES = 1.3f;
constexpr char SAMPLE_GAIN[] = "+1620";

constexpr float WHOLE_GAUGE_TIME = 3;
constexpr float LAST_GAUGE_TIME = 1;
constexpr float MARKER_TIME = 0.5f;

}  // namespace

void PartsQuestResultCharacter::Bind(Binder& children) {
  children(_charaIcon, "charaIcon")(_guestIcon, "guestIcon")(_levelUp, "levelUp");
  children(_hpGauge, "hp/gauge")(_stGauge, "st/gauge")(_expGauge, "exp/gauge");
  children(_expText, "expText")(_levelText, "levelText");
}

void PartsQuestResultCharacter::SetCharacterData(const QuestCharacterParam& characterParam, bool isGuest) {
  // The combatant must have player data, so an enemy's parameters cannot be passed without it.
  const QuestPlayerParam& player = characterParam._player.value();
  _charaIcon->SetSprite(AssetManager::LoadCharacterIconFace(characterParam.MODEL_ID, 1));
  _guestIcon->SetActive(isGuest);

  // A guest has no row among the characters.
  const StructCharacter* row = isGuest ? nullptr : DBManager::Inst().GetCharacter_ID(player.CHARACTER_ID);
  _hpGauge->SetFillAmount(Gauges::Rate(characterParam.HP, row ? row->hp_max : characterParam.HP_MAX));
  _stGauge->SetFillAmount(Gauges::Rate(player.ST, row ? row->st_max : player.ST_MAX));

  // Has to be set before the run starts, since the first fill goes on from here.
  _expGauge->SetFillAmount(SAMPLE_START);
  AssetManager::Inst().LoadPlaySE(AssetPaths::SE_CHARA_LV_UP);
  LevelUpEffect(SAMPLE_GAUGES, characterParam.LV);
  _expText->SetText(SAMPLE_GAIN);
  ShowLevel(characterParam.LV);
}

void PartsQuestResultCharacter::LevelUpEffect(float nextExp, int nowLevel) {
  StopAllTasks();
  // The last fill is not awaited and outlives its task, so stopping the tasks alone would leave it
  // running.
  Tween::Kill(_expGauge);
  StartTask(FillGauges(nextExp, nowLevel));
}

void PartsQuestResultCharacter::ShowLevel(int level) { _levelText->SetText(fmt::format("Lv {}", level)); }

Task PartsQuestResultCharacter::FillGauges(float nextExp, int nowLevel) {
  // The body runs before the test, so at least one level-up is played. With 1.3 the gauge fills,
  // the level rises by one, and the last fill stops at 0.3. With 2.3 the gauge fills twice before
  // that.
  do {
    co_await Tween::Fill(_expGauge, 1, WHOLE_GAUGE_TIME);
    _expGauge->SetFillAmount(0);
    ShowLevel(++nowLevel);
    _levelUp->SetAlpha(0);
    _levelUp->SetActive(true);
    Tween::Fade(_levelUp, 1, MARKER_TIME).OnComplete(this, [this] { _levelUp->SetActive(false); });
  } while (--nextExp > 1);
  Tween::Fill(_expGauge, nextExp, LAST_GAUGE_TIME);
}

}  // namespace VL
