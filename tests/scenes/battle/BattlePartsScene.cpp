/*
 * Puts a hero on a battle stage and lets buttons try the popups, result card, item window, turn
 * dial and chain display one at a time. Start prepares the stage and dial before any button is
 * used. The parts are driven directly with fixed values, so no battle has to be running.
 */
#include <fmt/format.h>

#include "battle/command/QuestBattleItemSelectWindow.h"
#include "battle/hud/QuestBoostTurnParam.h"
#include "battle/hud/QuestCriticalChainParam.h"
#include "battle/popups/PartsQuestResultCharacter.h"
#include "battle/popups/PopupBattleEnemyStatus.h"
#include "battle/popups/PopupBattlePlayerStatus.h"
#include "battle/stage/PartsQuestBattleCanvas.h"
#include "engine/Ui.h"
#include "engine/input/Button.h"
#include "engine/text/Text.h"
#include "player/combat/QuestCharacterParam.h"
#include "ui/PartsCharacter.h"

namespace VL {
namespace {

constexpr int HERO = 102;
// Shared by the hero's placing and the zoom, so that the zoom always aims at the hero.
constexpr Vec2 HERO_POSITION{-240, -200};

/// The battle's parts that its screen does not open, or that a battle seldom gets to.
class BattlePartsScene : public Component {
  void Bind(Binder& children) override {
    children(_stage, "stage")(_report, "report")(_card, "card")(_itemWindow, "itemWindow");
    children(_dial, "dial")(_chain, "chain");
    const auto on = [&](std::string_view id, auto action) { children.Get<Button>(id).OnClick(this, action); };
    on("enemyStatus", [] {
      // Init and CallOpenPopup each go through Create, so the popup that opens is the prepared one
      // only while Create returns the same object.
      PopupBattleEnemyStatus::Create()->Init();
      PopupBattleEnemyStatus::Create()->CallOpenPopup();
    });
    on("playerStatus", [] {
      PopupBattlePlayerStatus::Create()->Init("リオ", {1, 2});
      PopupBattlePlayerStatus::Create()->CallOpenPopup();
    });
    on("result", &BattlePartsScene::ShowResult);
    on("items", [this] { _itemWindow->OpenWindow({{1, 20101, 3}, {1, 20401, 1}}, {}); });
    on("use", [this] { _report->SetText(fmt::format("used {}", _itemWindow->UseItem())); });
    // Counts up before showing, so the first tap gives 10 and the dial gets two digits from the
    // start.
    on("turn", [this] { _dial->SetTurn(std::to_string(++_turn)); });
    on("complete", [this] { _chain->CallCompleteAnim(7); });
    // ZoomOn only yields the task; StartTask is what runs it on this component.
    on("zoom", [this] { StartTask(_stage->ZoomOn(HERO_POSITION)); });
  }

  void Start() override {
    _stage->Init(0, 0);
    _dial->Init({});
    const auto hero = PartsCharacter::Create(*_stage->battleField, PartsCharacter::SkeletonType::Character, HERO);
    hero->GetNode().SetLocalPosition(HERO_POSITION);
  }

  void ShowResult() {
    QuestCharacterParam member;
    // Assigns from right to left: emplace creates the player part, which then gets the id, and
    // MODEL_ID takes the same value. It must come before ST is set, since that goes through
    // _player.
    member.MODEL_ID = member._player.emplace().CHARACTER_ID = HERO;
    member.LV = 7;
    member.HP = 900;
    member._player->ST = 40;
    _card->SetCharacterData(member, false);
  }

  Ref<PartsQuestBattleCanvas> _stage;
  Ref<Text> _report;
  Ref<PartsQuestResultCharacter> _card;
  Ref<QuestBattleItemSelectWindow> _itemWindow;
  Ref<QuestBoostTurnParam> _dial;
  Ref<QuestCriticalChainParam> _chain;
  int _turn = 9;
};

const RegisterComponent<BattlePartsScene> REGISTRATION("BattlePartsScene");

}  // namespace
}  // namespace VL
