/*
 * Adds a title and an attack backdrop to the shared party panel. The backdrop is a white mask,
 * stronger for dynamis, with a separate dynamis layer over which callers have their own switch.
 */
#include "battle/party/QuestBattleCharaSelect.h"

#include "engine/Ui.h"
#include "engine/draw/Image.h"

namespace VL {
namespace {
const RegisterComponent<QuestBattleCharaSelect> REGISTRATION("QuestBattleCharaSelect");
}

void QuestBattleCharaSelect::Bind(Binder& children) {
  // This override replaces the base's Bind, so the two rows have to be bound from here.
  QuestCharaSelectBase::Bind(children);
  children(_title, "title")(_attackBGMask, "attackBGMask")(_attackBGDynamis, "attackBGDynamis");
}

void QuestBattleCharaSelect::SetSelectCharaTextBase(bool isShown) { _title->SetActive(isShown); }

void QuestBattleCharaSelect::SetAttackState(bool isDynamis) {
  _attackBGMask->SetColor(Color::WHITE.WithAlpha(isDynamis ? 0.75f : 0.5f));
  _attackBGMask->SetActive(true);
  // Hidden even when `isDynamis` is true, so SetDynamisEffect has to be called after this method
  // to show the layer.
  SetDynamisEffect(false);
}

void QuestBattleCharaSelect::SetDynamisEffect(bool isDynamis) { _attackBGDynamis->SetActive(isDynamis); }

void QuestBattleCharaSelect::ResetAttackState() {
  _attackBGMask->SetActive(false);
  SetDynamisEffect(false);
}

}  // namespace VL
