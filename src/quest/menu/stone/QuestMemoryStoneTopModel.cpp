/*
 * Loads the quest tables, then sorts the player's memory stone records into a list for whole
 * stones and one for pieces. The view is notified only at the end of CollectStones, when both
 * lists are complete.
 */
#include "quest/menu/stone/QuestMemoryStoneTopModel.h"

#include <algorithm>

#include "base/Log.h"
#include "master/DBManager.h"
#include "player/UserDataManager.h"
#include "quest/menu/QuestMenu.h"

namespace VL {

void QuestMemoryStoneTopModel::SetData(bool, const ScreenContext& context) {
  using enum DBNames;
  const auto* menu = ContextAs<QuestMenuContext>(context);
  // A context of another kind, or one without a type, gives 0.
  _memory_stone_type = menu ? menu->memory_stone_type.value_or(0) : 0;
  DBManager::Inst().Load({m_character, m_quest, m_quest_chapter, m_quest_part, m_quest_memory_stone},
                         {this, &QuestMemoryStoneTopModel::CollectStones});
}

void QuestMemoryStoneTopModel::CollectStones() {
  _stoneQuestDataList.clear();
  _pieceQuestDataList.clear();
  const auto open = QuestMenu::OpenChapters(EContentClass::MEMORY_STONE);
  for (const auto& held : UserDataManager::Inst()._quest_user_memory_stone) {
    const StructQuestMemoryStone* stone = DBManager::Inst().GetQuestMemoryStone_ChapterID(held->quest_chapter_id);
    if (!stone) LogError("memory stone not found");
    // A missing record is logged and skipped; a chapter that is not open is skipped silently.
    if (!stone || std::ranges::count(open, stone->quest_chapter_id, &StructQuest::quest_chapter_id) == 0) continue;
    // The two amounts are tested separately, so one stone can stand in both lists.
    if (held->amount > 0) _stoneQuestDataList.push_back(stone);
    if (held->amount_fragment_take > 0) _pieceQuestDataList.push_back(stone);
  }
  _onSetData();
}

}  // namespace VL
