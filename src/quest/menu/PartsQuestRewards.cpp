/*
 * Draws up to two rewards of a quest as framed icons. ShowRecommended and ShowFirstClear choose
 * what goes into the two places and leave the drawing to Show, which hides a place of type 0 and
 * shows the marker if both are empty.
 */
#include "quest/menu/PartsQuestRewards.h"

#include "assets/AssetPaths.h"
#include "assets/ResourceContents.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "master/DBManager.h"

namespace VL {
namespace {
const RegisterComponent<PartsQuestRewards> REGISTRATION("PartsQuestRewards");
}

void PartsQuestRewards::Bind(Binder& children) { children(_frames, "frame")(_pictures, "picture")(_noneIcon, "none"); }

void PartsQuestRewards::ShowRecommended(const StructQuest& quest) {
  Show({Reward{quest.recommend_resource_type_1, quest.recommend_resource_id_1},
        Reward{quest.recommend_resource_type_2, quest.recommend_resource_id_2}});
}

void PartsQuestRewards::ShowFirstClear(int questID) {
  const StructQuestFirstReward* first = nullptr;
  for (const StructQuestFirstReward* row : DBManager::Inst().GetQuestFirstReward_ID(questID)) {
    // The lowest `no` wins whatever the order of the rows: 3, 1, 2 gives 1.
    if (row->enable_display == 0 && (!first || row->no < first->no)) first = row;
  }
  // An amount of 0 counts as no reward. The second place is not given, so it defaults to type 0.
  Show({first && first->amount > 0 ? Reward{first->resource_type, first->resource_id} : Reward{}});
}

void PartsQuestRewards::Show(const std::array<Reward, 2>& rewards) {
  for (size_t i = 0; i < rewards.size(); ++i) {
    _frames[i]->SetActive(rewards[i].type != 0);
    if (rewards[i].type == 0) continue;
    const auto content = ResourceContents::GetContentData(rewards[i].type, rewards[i].id);
    _frames[i]->LoadSprite(AssetPaths::GetRarityItemBG(content.rarity));
    _pictures[i]->LoadSprite(content.spritePath);
  }
  _noneIcon->SetActive(rewards[0].type == 0 && rewards[1].type == 0);
}

}  // namespace VL
