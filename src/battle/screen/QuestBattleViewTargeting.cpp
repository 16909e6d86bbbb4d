/*
 * Works out whom a skill acts on. The enemy target is marked in advance in _targetIndex, by a tap
 * or because the former target fell. When a skill is tapped, WaitSelectTarget splits its effects
 * into those whose targets are known at once and those for one ally, for whom it waits until the
 * player picks. The coroutine and the party panel's callback share one TargetChoice, so that a
 * later change of ally can be reported too.
 */
#include "assets/AssetPaths.h"
#include "battle/command/QBCommand.h"
#include "battle/command/QBSkillDetail.h"
#include "battle/party/QuestBattleCharaSelect.h"
#include "battle/rules/BattleID.h"
#include "battle/rules/QuestBattleModel.h"
#include "battle/rules/SkillEffect.h"
#include "battle/screen/QuestBattleView.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

// Indexed by the enemy's ID less FIRST_ENEMY: FIRST_ENEMY + 1 gives "target_center".
constexpr const char* TargetEnemyIconName[BattleID::MAX_BATTLE_ENEMY] = {"target_top", "target_center",
                                                                         "target_bottom"};

}  // namespace

/// The targets of one tapped skill. The party panel keeps it for as long as the player may change the ally.
struct QuestBattleView::TargetChoice {
  // Indexed like the skill's effects. An effect with an invalid target leaves its entry untouched.
  QuestCommandParam::Targets targets;
  std::vector<int> allyEffects;  ///< Those that go to the ally whom the player picks.
  // Set by the first pick that is not empty, and never cleared; the waiting coroutine goes on from
  // it.
  bool isAllyChosen = false;
  // Tells the callback who reports: the coroutine sends the first report, the callback those for
  // later changes.
  bool isReported = false;
  TargetReport report;
};

void QuestBattleView::InitTargetIcons() {
  _targetIndex = BattleID::FIRST_ENEMY;
  // Hidden first, since there may be fewer enemies than icons.
  for (const Ref<EffectButton>& icon : _targetIcons) icon->SetActive(false);
  for (const CombatantPtr& enemy : _model->GetEnemy()) {
    EffectButton& icon = *_targetIcons.at(enemy->ID - BattleID::FIRST_ENEMY);
    icon.SetActive(true);
    icon.MainTex()->LoadSprite(TargetIconPath(enemy->ID));
    SetEnemyTargetIconAlive(enemy->ID, _fallen.contains(enemy->ID));
  }
}

std::string QuestBattleView::TargetIconPath(int id) const {
  if (!BattleID::IsEnemy(id)) return AssetPaths::GetCharacterIconFace(_model->_battleData.Find(id)->MODEL_ID, 1);
  return std::string(AssetPaths::PATH_UI_BATTLE) + TargetEnemyIconName[id - BattleID::FIRST_ENEMY];
}

void QuestBattleView::ChooseEnemyTarget(int id) {
  // A tap on an enemy without HP leaves the target as it was.
  if (_model->_battleData.Find(id)->HP < 1) return;
  _targetIndex = id;
  SelectEnemyTarget();
}

void QuestBattleView::SelectEnemyTarget() {
  for (const auto& [id, mark] : _enemyTargetMark) {
    // When no enemy is left standing, _targetIndex still names a fallen one, which must not be
    // marked.
    const bool isTarget = id == _targetIndex && !_fallen.contains(id);
    mark->SetActive(isTarget);
    _targetIcons.at(id - BattleID::FIRST_ENEMY)->GetNode().Find("TargetMark")->SetActive(isTarget);
  }
}

// For a dead enemy, `id` must already be in _fallen; otherwise the search below could choose it
// again.
void QuestBattleView::SetEnemyTargetIconAlive(int id, bool isDead) {
  EffectButton& icon = *_targetIcons.at(id - BattleID::FIRST_ENEMY);
  icon.MainTex()->SetColor(isDead ? Color::GRAY : Color::WHITE);
  icon.GetNode().Find("DeadMark")->SetActive(isDead);
  icon.SetInteractable(!isDead);
  if (isDead && _targetIndex == id) {
    for (const auto& [other, figure] : _htPartsEnemy) {
      // The loop does not stop at a match, so the last standing enemy in the map's order becomes
      // the target. If none stands, the index stays.
      if (!_fallen.contains(other)) _targetIndex = other;
    }
  }
  SelectEnemyTarget();
}

Task QuestBattleView::WaitSelectTarget(const StructSkillQuest* skill, bool isSelect, TargetReport report) {
  _questBattleCharaSelect->SetRemoveCharacterButton();
  LowerParty();
  // The skill was deselected: the party is already lowered, and an empty report tells the caller
  // that nothing is chosen.
  if (!isSelect) {
    report({}, false);
    co_return;
  }

  // Shared, because the panel's callback still uses it after this coroutine has ended.
  const auto choice = std::make_shared<TargetChoice>();
  choice->report = report;
  const std::array<SkillEffect, 3> effects = SkillEffect::Of(*skill);
  for (int index = 0; index < std::ssize(effects); ++index) {
    const SkillEffect& effect = effects[index];
    // Skipped before its number is read, as std::stoi throws on text that does not begin with one.
    if (effect.target == ETarget::INVALID) continue;
    // With an effect on one enemy at 0 and one on a single ally at 1, targets[0] becomes
    // {_targetIndex} and allyEffects becomes {1}.
    if (auto targets = FixedTargets(effect.target, std::stoi(effect.targetNum))) {
      choice->targets[index] = std::move(targets);
    } else {
      choice->allyEffects.push_back(index);
    }
  }
  if (!choice->allyEffects.empty()) {
    BeginAllyChoice(choice);
    co_await Until([choice] { return choice->isAllyChosen; });
  }
  choice->isReported = true;
  report(choice->targets, true);
}

// No value means that the player has to pick an ally. An empty list is an answer: the targets are
// left to the rules.
std::optional<std::vector<int>> QuestBattleView::FixedTargets(ETarget target, int count) {
  QuestBattleCharaSelect& party = *_questBattleCharaSelect;
  const int actorID = _model->GetActiveCharacter()->ID;
  const bool isAll = count == SkillEffect::ALL_TARGETS;
  std::vector<int> ids;
  if (target == ETarget::SELF) {
    ids = {actorID};
  } else if (target == ETarget::ENEMY && !isAll) {
    // Any count other than ALL_TARGETS comes down to the marked enemy, so a count of 2 also gives
    // one ID.
    ids = {_targetIndex};
  } else if (target == ETarget::ENEMY || target == ETarget::SAME_TARGET) {
    for (const CombatantPtr& enemy : _model->GetEnemy()) ids.push_back(enemy->ID);
  } else if (isAll) {
    RaiseParty(_skillDetail->GetNode().Height(), false);
    if (target == ETarget::OTHER) {
      party.SetMainSelectcharacterAll(true, true, actorID);
    } else {
      party.SetMainSelectcharacterAll(true, false);
      party.SetSelectCover(true);
    }
    // Read back from the panel, so the selection above has to be made first.
    ids = party.GetSelectMainCharacter();
  } else if (count == 1) {
    return std::nullopt;
  }
  return ids;  // For any other number of allies it stays empty, and the rules draw them.
}

void QuestBattleView::BeginAllyChoice(const std::shared_ptr<TargetChoice>& choice) {
  RaiseParty(_skillDetail->GetNode().Height(), false);
  _questBattleCharaSelect->SetGuestCharacterCollisionAll(true);
  _questBattleCharaSelect->SetSelectBlackCover(false);
  _questBattleCharaSelect->SelectInBattle({this, [this, choice] {
                                             const std::vector<int> chosen = GetSelectCharacterData();
                                             // One pick serves all the ally effects of the skill.
                                             for (const int index : choice->allyEffects)
                                               choice->targets[index] = chosen;
                                             _command->SelectSkill(!chosen.empty());
                                             // Emptying the pick later does not undo this; the
                                             // callback reports that case with false instead.
                                             choice->isAllyChosen |= !chosen.empty();
                                             if (choice->isReported) choice->report(choice->targets, !chosen.empty());
                                           }});
}

}  // namespace VL
