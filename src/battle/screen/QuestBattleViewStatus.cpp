/*
 * Carries the combatants' values over to the display. A combatant with _player set is shown on a
 * party card, and any other on the enemy strip stored under its ID. UpdateGauges refreshes the
 * bars of everyone, while UpdatePartyDetail refreshes icons, ailment effects and poses; TurnReset
 * calls the latter at the start of a turn. The remaining methods pass chain and boost values on to
 * their displays.
 */
#include "battle/hud/QuestBoostTurnParam.h"
#include "battle/hud/QuestCriticalChainParam.h"
#include "battle/party/QuestBattleCharaSelect.h"
#include "battle/rules/QuestBattleModel.h"
#include "battle/screen/QuestBattleView.h"
#include "battle/stage/Gauges.h"
#include "battle/stage/PartsEnemyStatus.h"
#include "player/PartySlot.h"
#include "ui/PartsCharacter.h"

namespace VL {
namespace {

bool IsMainChara(const QuestCharacterParam& member) { return member._player->CATEGORY == PartySlot::MAIN; }

}  // namespace

// The gauge methods below use the card without a check, so they need a member whose card can be
// found. SetActionWindow is the one that tests for null.
Ref<PartsQuestCharacter> QuestBattleView::CardOf(const QuestCharacterParam& member) const {
  return _questBattleCharaSelect->FindCard(member.ID);
}

// An enemy must have its strip before this is called, as at() throws for an unknown ID.
void QuestBattleView::UpdateHP(const QuestCharacterParam& combatant) {
  if (combatant._player) {
    UpdatePartyCharaHP(combatant);
  } else {
    _partsEnemyStatusDic.at(combatant.ID)->SetHP(combatant.HP, combatant.HP_MAX);
  }
}

void QuestBattleView::UpdatePartyCharaHP(const QuestCharacterParam& member) {
  _questBattleCharaSelect->UpdateHP(IsMainChara(member), member.ID, member.HP, member.HP_MAX);
}

void QuestBattleView::UpdatePartyCharaST(const QuestCharacterParam& member) {
  const QuestPlayerParam& player = *member._player;
  _questBattleCharaSelect->UpdateStGauge(IsMainChara(member), member.ID, Gauges::Rate(player.ST, player.ST_MAX));
}

void QuestBattleView::UpdateDynamisGauge(const QuestCharacterParam& member) {
  CardOf(member)->UpdateDynamisGauge(CommandRules::DynamisRate(*member._player));
}

void QuestBattleView::UpdateTensionSign(const QuestCharacterParam& member) {
  CardOf(member)->UpdateTensionSign(member._player->TENSION, member._player->TENSION_MAX);
}

// Expects an enemy, as _enemy is used unchecked. An enemy counts as furious while it rages, or
// when its gauge is full and RageEnable is set: with RAGE and RAGE_MAX both 100 the afterimages
// show only if RageEnable is true.
void QuestBattleView::UpdateEnemyStatusView(const QuestCharacterParam& combatant) {
  const QuestEnemyParam& enemy = *combatant._enemy;
  PartsEnemyStatus& strip = *_partsEnemyStatusDic.at(combatant.ID);
  UpdateHP(combatant);
  strip.SetStun(enemy.STUN, enemy.STUN_MAX);
  strip.SetRage(enemy.RAGE, enemy.RAGE_MAX);
  // A rage enlarges the gauge as it begins, so a raging enemy's need not be full.
  const bool isFurious = enemy.IsRage() || (enemy.RageEnable && enemy.RAGE >= enemy.RAGE_MAX);
  // The HP test keeps the afterimages off an enemy that has fallen, for whom FadeEnemyAway
  // switches them off.
  GetCharacterModel(combatant.ID)->SetGhostingEnabled(isFurious && combatant.HP > 0);
}

void QuestBattleView::UpdateGauges() {
  for (const CombatantPtr& combatant : _model->GetAllCharacter()) {
    if (combatant->_enemy) {
      UpdateEnemyStatusView(*combatant);
      // Enemies stop here, because the steps below read _player and the party card.
      continue;
    }
    UpdateHP(*combatant);
    UpdatePartyCharaST(*combatant);
    UpdateDynamisGauge(*combatant);
    UpdateTensionSign(*combatant);
    CardOf(*combatant)->SetDynamisMode(combatant->_player->IS_DYNAMIS);
  }
}

void QuestBattleView::UpdateCharacterStatus(const CombatantPtr& combatant) {
  if (combatant->_player) {
    _questBattleCharaSelect->SetStatusIcon(IsMainChara(*combatant), combatant);
  } else {
    _partsEnemyStatusDic.at(combatant->ID)->SetStatusIcon(combatant->BUFF_LIST);
  }
}

void QuestBattleView::UpdateCharacterAction(const QuestCharacterParam& member) {
  // Captures the ID alone, since the handler may run long after the member reference has gone.
  CardOf(member)->SetSearchAction({this, [this, id = member.ID] { OpenStatusPopup(id); }});
}

// Goes beyond the display: for a member without HP, UpdateNeutral also hands the player's data to
// CommandRules::LayDown. AilmentEffect and UpdateNeutral skip a combatant without a figure, but
// the cards and strips must exist.
void QuestBattleView::UpdatePartyDetail() {
  for (const CombatantPtr& combatant : _model->GetAllCharacter()) {
    if (combatant->_player) UpdateCharacterAction(*combatant);
    UpdateCharacterStatus(combatant);
    AilmentEffect(*combatant);
    UpdateNeutral(*combatant);
  }
}

void QuestBattleView::UpdateCriticalChain(int chain) { _criticalChain->CallCriticalAnim(chain); }

void QuestBattleView::CallCompleteChain(int chain) { _criticalChain->CallCompleteAnim(chain); }

void QuestBattleView::UpdateBoostRank(int index, const std::optional<BoostTurnParam>& boostData) {
  _questBoostTurn->UpdateIconRank(index, boostData);
}

}  // namespace VL
