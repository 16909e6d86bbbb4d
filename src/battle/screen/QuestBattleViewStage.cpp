/*
 * Keeps the figures on the battlefield in step with the model. They live in three maps keyed by
 * combatant ID: members, their dynamis figures and enemies. Figures are created and placed when
 * the roster is built or changed, and Dismiss takes one out of its map before it fades.
 * UpdateNeutral then chooses each pose from HP and flags. The set _fallen remembers whose fall has
 * been shown, so that an enemy's death and its revival each play once.
 */
#include "base/IEnumerableExtention.h"
#include "battle/party/PartsQuestCharacter.h"
#include "battle/rules/QuestBattleModel.h"
#include "battle/screen/QuestBattleView.h"
#include "battle/stage/PartsDropItem.h"
#include "battle/stage/PartsEnemyStatus.h"
#include "battle/stage/PartsQuestBattleCanvas.h"
#include "engine/Ui.h"
#include "master/DBManager.h"
#include "ui/PartsCharacter.h"

namespace VL {
namespace {

using SkeletonType = PartsCharacter::SkeletonType;

// Indexed by slot number less one, as slots count from 1: slot 2 stands at (-123, 104). PositionOf
// uses at(), so a slot outside 1 to 4 throws.
constexpr std::array<Vec2, 4> arPartyPos = {{{-245, 251}, {-123, 104}, {-245, -38}, {-123, -189}}};
constexpr Vec2 DYNAMIS_OFFSET{-50, 0};
constexpr int DYNAMIS_VERSION = 2;
constexpr int DEATH_EFFECT = 1004;
constexpr float STRIP_FADE_TIME = 0.5f;

/// The effect that plays on a figure for as long as it has each ailment.
constexpr std::pair<EEffectElement, int> EffectList[] = {{EEffectElement::FIRE, 101},
                                                         {EEffectElement::THUNDER, 102},
                                                         {EEffectElement::WATER, 103},
                                                         {EEffectElement::EARTH, 104},
                                                         {EEffectElement::POISON, 111}};

Ref<PartsCharacter> FigureIn(const std::map<int, Ref<PartsCharacter>>& figures, int id) {
  const auto found = figures.find(id);
  return found == figures.end() ? nullptr : found->second;
}

// An earlier fade is stopped first, so that a strip fading out at a death and one fading in at a
// revival don't pull against each other.
void FadeStrip(PartsEnemyStatus& strip, float alpha) {
  Tween::KillFade(strip);
  Tween::Fade(strip.GetNode(), alpha, STRIP_FADE_TIME);
}

}  // namespace

// Members are searched before enemies, so an ID must not occur in both maps. The result is null if
// neither has it.
Ref<PartsCharacter> QuestBattleView::GetCharacterModel(int id) const {
  const Ref<PartsCharacter> member = FigureIn(_htPartsParty, id);
  return member ? member : FigureIn(_htPartsEnemy, id);
}

Ref<PartsCharacter> QuestBattleView::GetDynamisModel(int id) const { return FigureIn(_htPartsDynamis, id); }

Vec2 QuestBattleView::PositionOf(const QuestCharacterParam& member) { return arPartyPos.at(member.GetSlotNo() - 1); }

void QuestBattleView::Place(PartsCharacter& figure, Vec2 position) {
  // A motion still running would carry the figure away from its new place.
  Tween::KillMotion(figure);
  figure.GetNode().SetLocalPosition(position);
  // Who stands lower on the screen stands nearer.
  figure.SetOrderInLayer(static_cast<int>(-position.y));
}

void QuestBattleView::CreateSkeletonModel(bool reload) {
  const Roster members = _model->GetMemberCharacter();
  // Loops over a copy, because DismissMember erases from the map itself and would invalidate the
  // iterator.
  for (const auto& [id, figure] : Figures(_htPartsParty)) {
    if (!ContainsTarget(members, _model->_battleData.Find(id))) DismissMember(id);
  }
  for (const CombatantPtr& member : members) {
    // Has to be read before PlaceMember, which adds the missing entry.
    const bool isNew = !_htPartsParty.contains(member->ID);
    const Ref<PartsCharacter> figure = PlaceMember(*member);
    if (isNew && reload) figure->SetFadeEntry(true, {}, FIGURE_FADE_TIME);
    if (member->_player->IS_DYNAMIS) ShowDynamisModel(*member);
  }
}

// Replaces the figure in every slot whose member has changed; before must have at least as many
// entries as the new roster. All old figures are dismissed before a new one is placed. If A and B
// swap slots, both are dismissed and both made anew; in a single loop, B would be placed in the
// first slot and dismissed again at the second.
void QuestBattleView::ChangeSkeletonModel(const Roster& before) {
  const Roster after = _model->GetMemberCharacter();
  Roster moved;
  for (std::size_t i = 0; i < after.size(); ++i) {
    if (after[i] == before.at(i)) continue;
    DismissMember(before[i]->ID);
    moved.push_back(after[i]);
  }
  // The new figures exist at once, because their turn may come before the old ones have faded.
  for (const CombatantPtr& member : moved) {
    const Ref<PartsCharacter> figure = PlaceMember(*member);
    figure->SetActive(false);
    AilmentEffect(*member);
    // The wait matches the fade in Dismiss, so the newcomer appears as the old figure vanishes.
    // UpdateNeutral is called after ShowDynamisModel so that it can pose the dynamis figure too.
    Tween::DelayedCall(FIGURE_FADE_TIME, {figure, [this, figure, member] {
                                            figure->SetActive(true);
                                            figure->SetFadeEntry(true, {}, FIGURE_FADE_TIME);
                                            if (member->_player->IS_DYNAMIS) ShowDynamisModel(*member);
                                            UpdateNeutral(*member);
                                          }});
  }
}

Ref<PartsCharacter> QuestBattleView::PlaceMember(const QuestCharacterParam& member) {
  // The reference points into the map, so a figure created on the next line is stored there at the
  // same time.
  Ref<PartsCharacter>& figure = _htPartsParty[member.ID];
  if (!figure) figure = PartsCharacter::Create(*_canvas->battleField, SkeletonType::Character, member.MODEL_ID);
  Place(*figure, PositionOf(member));
  // The ID is captured rather than the member, so the touch handler doesn't depend on the
  // reference staying valid.
  figure->SetTouchEvent({}, {this, [this, id = member.ID] { OpenStatusPopup(id); }});
  return figure;
}

void QuestBattleView::ShowDynamisModel(const QuestCharacterParam& member) {
  Ref<PartsCharacter>& dynamis = _htPartsDynamis[member.ID];
  if (!dynamis) {
    dynamis = PartsCharacter::Create(*_canvas->battleField, SkeletonType::Character, member.MODEL_ID, DYNAMIS_VERSION);
  }
  Place(*dynamis, PositionOf(member) + DYNAMIS_OFFSET);
  // Place has just set the order from the height, so the step back doesn't add up over repeated
  // calls. In slot 2 the member gets order -104, and the dynamis figure, at (-173, 104), gets -105
  // and lies behind.
  dynamis->SetOrderInLayer(dynamis->GetOrderInLayer() - 1);
  dynamis->SetActive(true);
  dynamis->SetFadeEntry(true, {}, FIGURE_FADE_TIME);
}

void QuestBattleView::DismissMember(int id) {
  Dismiss(_htPartsParty, id);
  Dismiss(_htPartsDynamis, id);
}

void QuestBattleView::Dismiss(Figures& figures, int id) {
  const Ref<PartsCharacter> figure = FigureIn(figures, id);
  if (!figure) return;
  // Erased before the fade, so that lookups stop finding the figure and a new one for the same ID
  // can be created while this one disappears. The local reference is what the fade then works on.
  figures.erase(id);
  Tween::Kill(figure);  // It may not even have made its entrance yet.
  figure->SetFadeEntry(false, {figure, &PartsCharacter::DestroyNode}, FIGURE_FADE_TIME);
}

// HP alone isn't enough: a combatant counts as dead only after the fall has been shown and the ID
// entered in _fallen.
bool QuestBattleView::IsDead(const QuestCharacterParam& combatant) const {
  return combatant.HP <= 0 && _fallen.contains(combatant.ID);
}

void QuestBattleView::UpdateNeutral(QuestCharacterParam& combatant) {
  const Ref<PartsCharacter> figure = GetCharacterModel(combatant.ID);
  if (!figure) return;
  if (combatant._player) {
    PoseMember(combatant, *figure);
  } else {
    PoseEnemy(combatant, *figure);
  }
}

// Guarding takes precedence over dynamis. A member in dynamis otherwise rests in WAIT2, while the
// dynamis figure itself uses WAIT. At 0 HP the member lies down, the card leaves dynamis mode and
// the dynamis figure fades.
void QuestBattleView::PoseMember(QuestCharacterParam& member, PartsCharacter& figure) {
  QuestPlayerParam& player = *member._player;
  const Ref<PartsCharacter> dynamis = player.IS_DYNAMIS ? GetDynamisModel(member.ID) : nullptr;
  if (member.HP <= 0) {
    _fallen.insert(member.ID);
    figure.SetNeutral("DEAD");
    CommandRules::LayDown(player);
    CardOf(member)->SetDynamisMode(false);
    if (dynamis) dynamis->SetFadeEntry(false, {}, FIGURE_FADE_TIME);
    return;
  }
  _fallen.erase(member.ID);
  figure.SetNeutral(player.IS_GUARD ? "GUARD" : player.IS_DYNAMIS ? "WAIT2" : "WAIT");
  if (dynamis) dynamis->SetNeutral(player.IS_GUARD ? "GUARD" : "WAIT");
}

void QuestBattleView::PoseEnemy(const QuestCharacterParam& enemy, PartsCharacter& figure) {
  // ShowEnemyDeath enters the ID in _fallen through FadeEnemyAway, so later calls at 0 HP do
  // nothing more.
  if (enemy.HP == 0 && !_fallen.contains(enemy.ID)) ShowEnemyDeath(enemy, figure);
  if (enemy.HP <= 0) return;

  // An enemy with HP above 0 whose ID is still in _fallen is taken as revived; erase reports this
  // and clears the mark in one step.
  const bool isRevived = _fallen.erase(enemy.ID) > 0;
  if (isRevived) {
    figure.EnemyReviveMotion(FIGURE_FADE_TIME);
    FadeStrip(*_partsEnemyStatusDic.at(enemy.ID), 1);
    SetEnemyTargetIconAlive(enemy.ID, false);
  }
  figure.SetGhostingEnabled(enemy._enemy->IsRage());
  // A stunned enemy borrows the DEAD pose, though it is still alive.
  figure.SetNeutral(enemy._enemy->IsStun() ? "DEAD" : "WAIT");
}

// A dead_effect of 0 means that the enemy has none of its own, which selects the common effect and
// the common sound. A box rank of 0 means that no box drops.
void QuestBattleView::ShowEnemyDeath(const QuestCharacterParam& enemy, PartsCharacter& figure) {
  const int ownEffect = enemy._enemy->GetStruct().dead_effect;
  figure.SetEffect(ownEffect != 0 ? ownEffect : DEATH_EFFECT, true);
  AssetManager::Inst().LoadPlaySE(ownEffect != 0 ? AssetPaths::SE_BATTLE_DEAD_BOSS : AssetPaths::SE_BATTLE_DEAD_ENEMY);
  figure.SetNeutral("DEAD");
  FadeEnemyAway(enemy.ID);

  const int rank = QuestBattleModel::GetBoxRank(enemy.ID);
  if (rank == 0) return;
  const Ref<PartsDropItem> box = PartsDropItem::Create(figure.GetNode());
  box->Init(rank);
  box->Animation();
}

// Shared by deaths and escapes. The enemy's figure and strip stay in their maps, which lets
// PoseEnemy bring them back at a revival.
void QuestBattleView::FadeEnemyAway(int id) {
  _fallen.insert(id);
  PartsCharacter& figure = *_htPartsEnemy.at(id);
  figure.SetGhostingEnabled(false);
  figure.EnemyDeadMotion();
  for (const auto& [ailment, effectID] : EffectList) figure.SetEffect(effectID, false);
  SetEnemyTargetIconAlive(id, true);
  FadeStrip(*_partsEnemyStatusDic.at(id), 0);
}

void QuestBattleView::AilmentEffect(QuestCharacterParam& combatant) {
  const Ref<PartsCharacter> figure = GetCharacterModel(combatant.ID);
  if (!figure) return;
  const bool isGone = combatant._enemy && combatant.HP <= 0;
  for (const auto& [ailment, effectID] : EffectList) {
    const bool isAfflicted = !isGone && combatant.GetAilment(ToInt(ailment));
    // Only a difference is passed on, so an effect that is already playing isn't started again.
    if (isAfflicted != figure->HasEffect(effectID)) figure->SetEffect(effectID, isAfflicted);
  }
}

}  // namespace VL
