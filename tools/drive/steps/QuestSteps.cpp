/*
 * Begins a quest on the sandbox server, copies its progress into the game's player data and opens
 * the step map. A script can then change or compare single fields of that progress, which are
 * reached through its JSON form.
 */
#include "tools/drive/steps/QuestSteps.h"
#include "app/screen/MVPManager.h"
#include "player/UserDataManager.h"
#include "sandbox/server/QuestRun.h"
#include "sandbox/server/Server.h"
#include "tools/drive/Comparison.h"
#include "tools/drive/Steps.h"

// A short cut onto the step map, and a look at the quest in progress; docs/quests.md lists them.

namespace VL::Drive {
namespace {

void StartQuest(Session& session, Words& words) {
  session.RunningGame();
  const int questId = words.Integer("a quest");
  const Departure departure = ReadDeparture(words);
  session.Server().ChangePlayer([&](Sandbox::Call& call) {
    UserDataManager::Inst().SetUserQuestProgress(
        Sandbox::BeginQuest(call, questId, departure.partyId, departure.supplies));
  });
  MVPManager::Inst().ChangeView(EUINames::UIQuestStep);
}

void ChangeProgress(Session& session, Words& words) {
  session.RunningGame();
  UserDataManager& player = UserDataManager::Inst();
  if (!player._user_quest_progress) throw Failure("no quest is in progress");
  Json stored = *player._user_quest_progress;
  // `at` throws when the path leads nowhere, so a misspelt field is not added to the record.
  Json& field = stored.at(ReadField(words));
  field = words.Value();
  stored.get_to(*player._user_quest_progress);
  player.UserQuestProgressSave();
}

Condition ProgressHas(Session&, Words& words) {
  return ReadComparison(words, [field = ReadField(words)] {
    // Without a player, a quest or the field, the value is null, so the condition can be polled
    // before any of them exists.
    const auto progress = UserDataManager::Exists() ? UserDataManager::Inst()._user_quest_progress : nullptr;
    const Json stored = progress ? Json(*progress) : Json();
    return stored.contains(field) ? stored.at(field) : Json();
  });
}

const RegisterSteps STEPS{{"quest", StartQuest}, {"progress", ChangeProgress}};
const RegisterConditions CONDITIONS{{"progress", ProgressHas}};

}  // namespace

Json::json_pointer ReadField(Words& words) { return Json::json_pointer("/" + words.Text("a field")); }

Departure ReadDeparture(Words& words) {
  Departure departure;
  // Without `party` the departure keeps party 1.
  if (words.Accept("party")) departure.partyId = words.Integer("a party");
  while (words.Accept("item")) {
    // Braces evaluate from left to right, so the id is read before the amount.
    departure.supplies.push_back({EItemCategory::QUEST_ITEM, words.Integer("an item"), words.Integer("an amount")});
  }
  return departure;
}

}  // namespace VL::Drive
