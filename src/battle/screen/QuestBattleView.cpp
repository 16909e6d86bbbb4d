/*
 * Builds the battle screen and takes it down again. Bind connects the nodes and their clicks, Init
 * makes the parts that are kept from battle to battle, and InitUI fills the screen from a model.
 * Figures, status strips and target marks are held in maps by battle id, so a second InitUI
 * without a clearing adds only the enemies it does not find there. ClearBattleView destroys what
 * belongs to one battle and empties the maps, so that ids can be used anew.
 */
#include "battle/screen/QuestBattleView.h"

#include "battle/command/PartsQuestItemSelectWindow.h"
#include "battle/command/QBCommand.h"
#include "battle/command/QBSkillDetail.h"
#include "battle/hud/QuestBoostTurnParam.h"
#include "battle/hud/QuestCriticalChainParam.h"
#include "battle/party/QuestBattleCharaSelect.h"
#include "battle/popups/PopupBattleCharaStatus.h"
#include "battle/rules/BattleID.h"
#include "battle/rules/QuestBattleModel.h"
#include "battle/stage/PartsAttackerCircle.h"
#include "battle/stage/PartsEnemyStatus.h"
#include "battle/stage/PartsQuestBattleCanvas.h"
#include "engine/Ui.h"
#include "engine/rig/Rig.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "ui/EffectButton.h"
#include "ui/PartsCharacter.h"

namespace VL {
namespace {

/// For a group of one, two and three.
constexpr Vec2 ENEMY_POSITIONS[BattleID::MAX_BATTLE_ENEMY][BattleID::MAX_BATTLE_ENEMY] = {
    {{167, 91}},
    {{167, 307}, {167, -91}},
    {{238, 91}, {96, 307}, {96, -91}},
};
/// Behind the whole party, so that a member who dashes up to a large enemy stays in sight.
constexpr int ENEMY_LAYER = -1000;

}  // namespace

void QuestBattleView::Bind(Binder& children) {
  children(_canvas, "stage")(_battleFrontUI, "battleFrontUI")(_numberLayer, "numbers");
  children(_questBoostTurn, "boostTurn")(_criticalChain, "criticalChain");
  children(_skillName, "skillName")(_skillNameText, "skillNameText")(_targetIcons, "targetIcon");
  children(_normalButton, "normalButton")(_specialButton, "specialButton")(_skeltonAnim, "autoEffect");
  children(_partyCommandEnableButton, "partyCommandButton")(_partyTitleText, "partyTitle");
  children(_partyEnableText, "partyEnable")(_command, "command")(_questBattleCharaSelect, "party");
  children(_skillDetail, "skillDetail")(_itemSelectWindowBase, "itemWindowBase");

  _partyCommandEnableButton->OnClick(this, &QuestBattleView::TogglePartyCommand);
  _normalButton->OnClick(this, [this] { ToggleStrategy(BattleStrategy::Normal); });
  _specialButton->OnClick(this, [this] { ToggleStrategy(BattleStrategy::Special); });
  for (int i = 0; i < std::ssize(_targetIcons); ++i) {
    // Icon and enemy are matched by position: icon 0 chooses FIRST_ENEMY and icon 2 chooses
    // FIRST_ENEMY + 2.
    _targetIcons[i]->OnClick(this, [this, i] { ChooseEnemyTarget(BattleID::FIRST_ENEMY + i); });
  }
  _skillDetail->targetIconPath = {this, &QuestBattleView::TargetIconPath};
}

void QuestBattleView::Init(BPresenter& presenter) {
  BView::Init(presenter);
  // The window's base and the canvas come from Bind, which must therefore have run.
  _itemSelectWindow = PartsQuestItemSelectWindow::Create(*_itemSelectWindowBase);
  _attackerCircle = Instantiate<PartsAttackerCircle>("PartsAttackerCircle", *_canvas->battleField);
  // Put first among the field's children, ahead of the figures that are added later.
  _attackerCircle->GetNode().SetAsFirstSibling();
}

void QuestBattleView::InitUI(QuestBattleModel& model, bool reload) {
  // Must come first: the background, the command bar and others below read `_model`.
  _model = model;
  ResetBackGround();
  LoadSwitches();
  SetEnemySkillName("");
  _attackerCircle->SetActive(false);
  _skillDetail->SetActive(false);
  // On a reload the turn display is left as it stands.
  if (!reload) {
    _questBoostTurn->Init(model._battleData._boostTurnData);
    _questBoostTurn->ShowTurn(std::to_string(model._battleData._turnCount));
  }
  _questBattleCharaSelect->Init({&model, &QuestBattleModel::MemberSort}, model.GetMemberCharacter(),
                                model.GetSubCharacter());
  InitCommandBar();
  CloseItemWindow();

  CreateSkeletonModel(reload);
  const Roster enemies = model.GetEnemy();
  // The size of the group picks the row and the enemy's index the place in it: two enemies use row
  // 1 and stand at {167, 307} and {167, -91}. With no enemies the loop does not run, so the row -1
  // is never read. A group may not exceed MAX_BATTLE_ENEMY.
  for (std::size_t i = 0; i < enemies.size(); ++i) CreateEnemy(*enemies[i], ENEMY_POSITIONS[enemies.size() - 1][i]);
  InitTargetIcons();

  // Comes after the enemies are created, since their status strips do not exist before.
  UpdateGauges();
  UpdateCriticalChain(0);
  UpdatePartyDetail();
}

// Gives the bar its callbacks and then drops whatever had been entered, on the bar and on the
// party's cards alike.
void QuestBattleView::InitCommandBar() {
  _command->InitWindow(_model->_battleData.EscapeSetting,
                       {_questBattleCharaSelect, &QuestBattleCharaSelect::SetDynamisEffect},
                       {this, &QuestBattleView::OpenSkillSlots}, {this, &QuestBattleView::TakeSkillPicks});
  _command->ResetSelectAction();
  _questBattleCharaSelect->ResetAttackState();
}

void QuestBattleView::CreateEnemy(const QuestCharacterParam& enemy, Vec2 position) {
  const int id = enemy.ID;
  // InitUI calls this for every enemy on each run. One that already has a figure keeps its figure,
  // place and strip.
  if (_htPartsEnemy.contains(id)) return;

  const Ref<PartsCharacter> figure = _htPartsEnemy[id] = PartsCharacter::Create(
      *_canvas->battleField, PartsCharacter::SkeletonType::Enemy, enemy.MODEL_ID, 1, enemy._enemy->SCALE);
  Place(*figure, position);
  figure->SetOrderInLayer(figure->GetOrderInLayer() + ENEMY_LAYER);
  // The callbacks hold the id and not `enemy`, which is only a reference and need not outlast this
  // call.
  figure->SetTouchEvent({this, [this, id] { ChooseEnemyTarget(id); }}, {this, [this, id] { OpenStatusPopup(id); }});

  Node& strip =
      (_partsEnemyStatusDic[id] = Instantiate<PartsEnemyStatus>("PartsEnemyStatus", *_battleFrontUI))->GetNode();
  strip.SetLocalPosition(position);
  _enemyTargetMark[id] = Instantiate("PartsTargetSkeletonMark", *_battleFrontUI);
  // The strip shares the figure's position, but the mark is moved on by the figure's own target
  // point.
  _enemyTargetMark[id]->SetLocalPosition(position + figure->GetTargetPosition());

  // One who fell or fled before the battle was interrupted is not seen to go again.
  if (enemy.HP > 0) return;
  // Listed as fallen, so that no fall is played for it. The figure and strip are still made and
  // merely hidden, which keeps lookups by id working.
  _fallen.insert(id);
  figure->SetActive(false);
  strip.SetAlpha(0);
}

void QuestBattleView::OpenStatusPopup(int id) {
  const CombatantPtr combatant = _model->_battleData.Find(id);
  if (!combatant) return;
  // The illustration is looked up for party members only. An enemy shows its ENEMY_NAME, and a
  // member without a row an empty name.
  const StructIllust* illust = combatant->_player ? DBManager::Inst().GetIllust_ID(combatant->MODEL_ID) : nullptr;
  std::string name = combatant->_enemy ? combatant->_enemy->ENEMY_NAME : "";
  if (illust) name = illust->full_name;

  const Ref<PopupBattleCharaStatus> popup = PopupBattleCharaStatus::Create();
  popup->Init(name, *combatant);
  popup->CallOpenPopup();
}

void QuestBattleView::ResetBackGround() { _canvas->Init(_model->_battleData._questID, _model->_battleData._stepID); }

void QuestBattleView::ClearBattleView() {
  // The nodes are destroyed before the maps are cleared, because the maps are the way to reach
  // them.
  for (Figures* figures : {&_htPartsParty, &_htPartsDynamis, &_htPartsEnemy}) {
    for (const auto& [id, figure] : *figures) figure->DestroyNode();
    figures->clear();
  }
  // This also destroys the enemies' strips and target marks, which are children of
  // `_battleFrontUI`; their maps then only need clearing.
  for (const Ref<Node>& layer : {_battleFrontUI, _numberLayer, _canvas->effectPosLeft, _canvas->effectPosRight}) {
    layer->DestroyChildren();
  }
  _partsEnemyStatusDic.clear();
  _enemyTargetMark.clear();
  // Ids return in the next battle, and one left here would mark a new enemy as fallen from the
  // start.
  _fallen.clear();
  // Only hidden, not destroyed: Init makes the circle once, and InitUI expects it to exist.
  _attackerCircle->SetActive(false);
}

}  // namespace VL
