/*
 * Takes in which chapter to show and which acts to point out, then loads the tables for the
 * chapter map. SetData stores the ids and copies two of them to the shared screen state before it
 * starts the load, whose callback is `_onSetData`. ReferenceQuest and ChapterList read the loaded
 * tables, so they are of use only after that.
 */
#include "quest/menu/select/QuestSelectModel.h"

#include "app/screen/SharedScreenState.h"
#include "master/DBManager.h"
#include "quest/menu/QuestMenu.h"

namespace VL {
namespace {

using enum DBNames;

// The act rules, the map and the popups opened from it look records up directly, so their tables
// are loaded together here.
const std::vector<DBNames> TABLES{m_quest_act_condition, m_quest_act_map, m_quest_act, m_quest_chapter,
                                  m_quest_drop_item, m_quest_first_reward, m_quest_part, m_quest, m_quest_condition,
                                  m_character, m_character_element, m_character_job, m_equipment_weapon, m_skill_quest,
                                  m_skill_quest_lv, m_dynamis, m_dynamis_growth, m_illust, m_item, m_item_material,
                                  // For whatever else an act may yield, and what the members wear.
                                  m_equipment_armor, m_equipment_accessory, m_item_sign, m_item_ability_panel,
                                  m_quest_memory_stone, m_quest_memory_stone_control};

}  // namespace

void QuestSelectModel::SetData(bool, const ScreenContext& context) {
  const auto* given = ContextAs<QuestMenuContext>(context);
  // Without a menu context the screen opens on the main class, and the ids below all become 0.
  const QuestMenuContext menu = given ? *given : QuestMenuContext{.target_class_id = ToInt(EContentClass::MAIN)};
  _contentID = menu.target_class_id;
  _chapterID = menu.chapter_id.value_or(0);
  _memoryStoneType = menu.memory_stone_type.value_or(0);
  _clear_quest_id = menu.clear_quest_id.value_or(0);
  // The focus falls back to the act just cleared, so a return from clearing 12 with no focus given
  // points at 12. With neither given it is 0.
  _focus_quest_id = menu.focus_quest_id.value_or(_clear_quest_id);
  SharedScreenState::Inst().questContentID = _contentID;
  SharedScreenState::Inst().questMemoryStoneType = _memoryStoneType;
  DBManager::Inst().Load(TABLES, _onSetData);
}

// The cleared quest decides if there is one; otherwise the chapter's last act in table order does.
// A chapter without acts gives null, which callers must expect.
const StructQuest* QuestSelectModel::ReferenceQuest() const {
  if (_clear_quest_id != 0) return DBManager::Inst().GetQuest_ID(_clear_quest_id);
  const auto acts = DBManager::Inst().GetQuestChapter_ChapterID(_chapterID);
  return acts.empty() ? nullptr : DBManager::Inst().GetQuest_ID(acts.back()->quest_id);
}

// The first test is a range over the enum's numbers, so it also takes in any class numbered
// between SPECIAL and EVENT. For those the list is just the current chapter.
std::vector<int> QuestSelectModel::ChapterList() const {
  // The other classes have menus of their own for choosing a chapter.
  if (_contentID >= ToInt(EContentClass::SPECIAL) && _contentID <= ToInt(EContentClass::EVENT)) return {_chapterID};
  std::vector<int> chapters;
  for (const StructQuest* quest : QuestMenu::OpenChapters(static_cast<EContentClass>(_contentID))) {
    chapters.push_back(quest->quest_chapter_id);
  }
  return chapters;
}

}  // namespace VL
