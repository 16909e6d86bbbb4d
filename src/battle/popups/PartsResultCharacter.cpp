/*
 * Shows a character's level and experience as they were and later runs them on to new values.
 * InitPrev reads the stored character and keeps its level, experience and growth row. Once the
 * store has been updated, Animation reads it again and starts a task that stretches the bar level
 * by level. Guests get placeholders and no animation.
 */
#include "battle/popups/PartsResultCharacter.h"

#include <fmt/format.h>

#include "assets/AssetManager.h"
#include "battle/stage/Gauges.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "master/DBManager.h"
#include "master/formulas/CharacterFormulas.h"
#include "player/RequiredRow.h"
#include "player/UserDataManager.h"

namespace VL {
namespace {

const RegisterComponent<PartsResultCharacter> REGISTRATION("PartsResultCharacter");

constexpr float BAR_WIDTH = 120;
constexpr float STEP_TIME = 0.1f;

const API::user_character& OwnedCharacter(int characterID) {
  return RequiredRow(UserDataManager::Inst().GetCharacter(characterID).get(), "user_character", characterID);
}

}  // namespace

Ref<PartsResultCharacter> PartsResultCharacter::Create(Node& parent) {
  return Instantiate<PartsResultCharacter>("PartsResultCharacter", parent);
}

void PartsResultCharacter::Bind(Binder& children) {
  children(_charaIcon, "charaIcon")(_guestIcon, "guestIcon")(_levelUp, "levelUp");
  children(_levelText, "levelText")(_expBar, "expBar")(_expText, "expText");
}

void PartsResultCharacter::InitPrev(int character_id, bool is_guest) {
  const MasterData& master = DBManager::Inst();
  _characterID = character_id;
  _isGuest = is_guest;
  _guestIcon->SetActive(is_guest);
  // A card can be set up again for another character, so both the marker and the bar are reset
  // before the guest branch returns.
  _levelUp->SetAlpha(0);
  _expBar->SetActive(!is_guest);

  if (is_guest) {
    const auto& guest = RequiredRow(master.GetCharacterGuest_ID(character_id), "m_character_guest", character_id);
    _charaIcon->SetSprite(AssetManager::LoadCharacterIconFace(guest.illust_id, 1));
    _levelText->SetText("Lv ??");
    _expText->SetText("---");
    return;
  }
  const auto& character = RequiredRow(master.GetCharacter_ID(character_id), "m_character", character_id);
  const int growthID = character.character_growth_id;
  _growth = &RequiredRow(master.GetCharacterGrowth_ID(growthID), "m_character_growth", growthID);
  _charaIcon->SetSprite(AssetManager::LoadCharacterIconFace(character.illust_id, 1));
  const API::user_character& before = OwnedCharacter(character_id);
  _expText->SetText("+0EXP");
  SetExpValue(before.lv, before.exp, false);
}

void PartsResultCharacter::Animation() {
  // A guest has no growth row set here and its id is not that of an owned character, so nothing
  // below would apply.
  if (_isGuest) return;
  const API::user_character& now = OwnedCharacter(_characterID);
  SetExpValue(now.lv, now.exp, true);
}

void PartsResultCharacter::SetExpValue(int lv, int exp, bool isDelay) {
  // The old task must end first, or two of them would raise _prevLv and resize the bar together.
  _coExpBar.Stop();
  Tween::KillMotion(_expBar);
  if (isDelay) {
    // _prevExp is left as it is, so the gain counts from the values shown at first: 150 before and
    // 400 now give "+250EXP".
    _expText->SetText(fmt::format("+{}EXP", exp - _prevExp));
    Tween::KillMotion(_expText, true);
    Tween::PunchPosition(_expText, {0, 12}, STEP_TIME);
    _coExpBar = StartTask(CoExpBar(lv, exp));
    return;
  }
  _prevLv = lv;
  _prevExp = exp;
  ShowLevel();
  _expBar->SetWidth(BarWidthAt(lv, exp));
}

void PartsResultCharacter::ShowLevel() { _levelText->SetText(fmt::format("Lv {}", _prevLv)); }

// Experience is a running total, so the threshold of the current level is taken off both sides.
// With thresholds of 100 and 300, a total of 150 is rated as 50 out of 200. Needs the growth row
// from InitPrev.
float PartsResultCharacter::BarWidthAt(int lv, int exp) const {
  const int base = ExStructCharacterGrowth::GetNextExp(*_growth, lv);
  const int next = ExStructCharacterGrowth::GetNextExp(*_growth, lv + 1);
  return Gauges::Rate(exp - base, next - base) * BAR_WIDTH;
}

Task PartsResultCharacter::CoExpBar(int lv, int exp) {
  // From level 3 to 5 the bar fills twice and then stretches to its final width. _prevLv counts up
  // on the way, so the text shows each level as it is reached.
  while (_prevLv < lv) {
    co_await StretchBar(BAR_WIDTH);
    _expBar->SetWidth(1);
    ++_prevLv;
    ShowLevel();
    _levelUp->SetAlpha(1);
    Tween::KillMotion(_levelUp, true);
    Tween::PunchScale(_levelUp, {1.1f, 1.1f}, STEP_TIME, 1);
  }
  co_await StretchBar(BarWidthAt(lv, exp));
}

Task PartsResultCharacter::StretchBar(float width) {
  co_await Tween::Resize(_expBar, {width, _expBar->SizeDelta().y}, STEP_TIME);
}

}  // namespace VL
