#pragma once

#include <deque>

#include "battle/rules/QuestBattleModel.h"
#include "battle/rules/SkillEffect.h"
#include "tests/support/PlayerFixture.h"

namespace VL {

/// Gives the whole numbers that a test has queued, and then those of a seeded generator.
class LoadedDice : public RandomSource {
 public:
  using RandomSource::Range;
  int Range(int from, int to) override {
    if (rolls.empty()) return RandomSource::Range(from, to);
    const int roll = rolls.front();
    rolls.pop_front();
    return roll;
  }

  std::deque<int> rolls;
};

/// The veteran on a battle step of the sample game: Rio, Sera, Mina and Gald in front (1 to 4), and Noel behind (5).
class BattleFixture : public VeteranFixture {
 protected:
  static constexpr int QUEST = 210107;
  static constexpr int STEP = 21010701;

  void StandBefore(int enemyGroup, std::vector<int> party = {102, 101, 201, 301, 401}) {
    auto& progress = *(player._user_quest_progress = std::make_shared<API::user_quest_progress>());
    progress.quest_id = QUEST;
    progress.step_id = progress.step_info.emplace_back().step_id = STEP;
    progress.step_info.back().value = enemyGroup;
    progress.quest_items = {{20101, 1}, {20401, 1}};
    for (int place = 1; const int characterID : party) {
      auto& status = progress.party_status.emplace_back();
      status.character_id = characterID;
      status.SetPosition(PartySlot::Category(place), PartySlot::SlotNo(place));
      status.hp = UserDataManager::GetPartyStatusMax(status).hp;
      ++place;
    }
  }
  void Fight(int enemyGroup) {
    StandBefore(enemyGroup);
    ASSERT_TRUE(model.SetUp());
  }

  QuestCharacterParam& Fighter(int id) const { return *model._battleData.Find(id); }
  QuestActionParam Use(int memberID, int skillID, int targetID, bool isCritical = false) {
    const std::vector target{targetID};
    return model.PlayerAction(skillID, memberID, {{0, target}, {1, target}, {2, target}}, isCritical);
  }

  LoadedDice dice;
  QuestBattleModel model{dice};
  QuestBattleData& battle = model._battleData;
};

}  // namespace VL
