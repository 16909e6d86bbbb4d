/*
 * Lets journeys start a battle, alter it and ask about it. The steps work on the live screen,
 * model and server, and refresh the view by hand where they change the model directly. The
 * conditions look the battle up afresh each time they are asked, so they can be read before there
 * is one and give null or 0 until then.
 */
#include "app/screen/MVPManager.h"
#include "battle/screen/QuestBattlePresenter.h"
#include "engine/scene/Stage.h"
#include "player/UserDataManager.h"
#include "sandbox/server/QuestRun.h"
#include "sandbox/server/Server.h"
#include "tools/drive/Comparison.h"
#include "tools/drive/Steps.h"
#include "tools/drive/steps/QuestSteps.h"
#include "ui/PartsCharacter.h"

// Short cuts into a battle, and a look inside it; docs/battle.md lists them.

namespace VL::Drive {
namespace {

/// Null while the battle screen has not been made.
QuestBattlePresenter* BattleScreen() { return Stage::Inst().Root().GetComponentInChildren<QuestBattlePresenter>(); }

// Points into the screen's model, so look it up again rather than keep it over frames.
QuestBattleData* RunningBattle() { return BattleScreen() ? &BattleScreen()->GetModel()._battleData : nullptr; }

CombatantPtr FindFighter(int id) { return RunningBattle() ? RunningBattle()->Find(id) : nullptr; }

void StartBattle(Session& session, Words& words) {
  session.RunningGame();
  // Read before the server is touched, so a word that is no number fails the step with nothing
  // changed.
  const int stepId = words.Integer("a step");
  const Departure departure = ReadDeparture(words);

  UserDataManager& player = UserDataManager::Inst();
  session.Server().ChangePlayer([&](Sandbox::Call& call) {
    // The step's row names its quest, so a journey gives only the step.
    const int questId = call.master.Get("m_quest_act", {{"step_id", stepId}}).at("quest_id");
    Json& progress = Sandbox::BeginQuest(call, questId, departure.partyId, departure.supplies);
    Sandbox::EnterStep(call, progress, stepId);
    // Hands the server's progress to the client. The lines below write through
    // `_user_quest_progress` and count on this having run.
    player.SetUserQuestProgress(progress);
  });
  player._user_quest_progress->phase = QuestPhase::BattleStart;
  player._user_quest_progress->select_step_id = stepId;
  // Saved once phase and step are both set, and before the view changes.
  player.UserQuestProgressSave();
  MVPManager::Inst().ChangeView(EUINames::UIQuestBattle);
}

void ChangeFighter(Session& session, Words& words) {
  session.RunningGame();
  const CombatantPtr fighter = FindFighter(words.Integer("a battle id"));
  if (!fighter) throw Failure("nobody has that battle id");
  // Edits a JSON copy and writes it back into the same fighter after the last pair, so a pair that
  // fails leaves the fighter as it was.
  Json stored = *fighter;
  while (!words.AtEnd()) {
    // Two statements, because in a single assignment the right side, the value, would be read
    // before the field's name. `at` throws for an unknown field instead of adding it.
    Json& field = stored.at(ReadField(words));
    field = words.Value();
  }
  stored.get_to(*fighter);
  BattleScreen()->GetView().UpdateGauges();
  BattleScreen()->GetView().UpdateNeutral(*fighter);
}

// A member scores one critical hit in a turn at most, so a party cannot complete a chain by itself.
void LengthenChain(Session& session, Words& words) {
  session.RunningGame();
  const CombatantPtr member = RunningBattle() ? BattleScreen()->GetModel().GetActiveCharacter() : nullptr;
  // The attack below takes its id from `_player`, so a combatant without one is refused.
  if (!member || !member->_player) throw Failure("no party member is acting");
  // Each round is one critical attack by the same member, shown at once; zero or less does
  // nothing.
  for (int left = words.Integer("a number of critical hits"); left > 0; --left) {
    BattleScreen()->GetModel().PlayerAction(member->_player->ATTACK_PARAM.ID, member->ID, {}, /*isCritical=*/true);
    BattleScreen()->GetView().UpdateCriticalChain(BattleScreen()->GetModel().CriticalChain());
  }
}

Condition FighterHas(Session&, Words& words) {
  const int id = words.Integer("a battle id");
  // The field's name is taken while the lambda is built, before ReadComparison reads the words
  // after it.
  return ReadComparison(words, [id, field = ReadField(words)] {
    const CombatantPtr fighter = FindFighter(id);
    return fighter ? Json(*fighter).at(field) : Json();
  });
}

// The pose that a figure comes back to after its motions.
Condition PoseIs(Session&, Words& words) {
  const int id = words.Integer("a battle id");
  // A figure that is not there compares as null, as a missing fighter does.
  return ReadComparison(words, [id] {
    const Ref<PartsCharacter> figure = BattleScreen() ? BattleScreen()->GetView().GetCharacterModel(id) : nullptr;
    return figure ? Json(figure->_neutral) : Json();
  });
}

Condition TurnIs(Session&, Words& words) {
  return ReadComparison(words, [] { return RunningBattle() ? RunningBattle()->_turnCount : 0; });
}

Condition ActorIs(Session&, Words& words) {
  return ReadComparison(words, [] {
    const QuestBattleData* battle = RunningBattle();
    // The front of the turn set is the one to act; 0 stands for nobody.
    return battle && !battle->_turnSet.empty() ? battle->_turnSet.front() : 0;
  });
}

const RegisterSteps STEPS{{"battle", StartBattle}, {"fighter", ChangeFighter}, {"chain", LengthenChain}};
// Steps and conditions have separate tables, so `fighter` can be a name in both.
const RegisterConditions CONDITIONS{{"fighter", FighterHas}, {"turn", TurnIs}, {"actor", ActorIs}, {"pose", PoseIs}};

}  // namespace
}  // namespace VL::Drive
