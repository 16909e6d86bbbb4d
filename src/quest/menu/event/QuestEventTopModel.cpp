/*
 * Gathers the open chapters for the event screen's tabs. SetData notes which content class was
 * asked for and loads the master tables. CollectChapters runs only as that load's callback,
 * because the chapter lists are built from those tables, and it calls `_onSetData` once all three
 * lists are full.
 */
#include "quest/menu/event/QuestEventTopModel.h"

#include <algorithm>

#include "master/DBManager.h"
#include "quest/menu/QuestMenu.h"

namespace VL {
namespace {

// Keeps the order of `classes`. A quest found under two of them stays at its first place, since
// records are compared by address.
QuestEventTopModel::Chapters DistinctChapters(std::initializer_list<EContentClass> classes) {
  QuestEventTopModel::Chapters chapters;
  for (const EContentClass contentClass : classes) {
    for (const StructQuest* quest : QuestMenu::OpenChapters(contentClass)) {
      if (std::ranges::count(chapters, quest) == 0) chapters.push_back(quest);
    }
  }
  return chapters;
}

// A number is cast without a range check. A context of neither type gives EVENT.
EContentClass ClassOf(const ScreenContext& context) {
  if (const int* number = ContextAs<int>(context)) return static_cast<EContentClass>(*number);
  const EContentClass* contentClass = ContextAs<EContentClass>(context);
  return contentClass ? *contentClass : EContentClass::EVENT;
}

}  // namespace

void QuestEventTopModel::SetData(bool, const ScreenContext& context) {
  using enum DBNames;
  defaultClassID = ClassOf(context);
  DBManager::Inst().Load(
      {m_character, m_quest, m_quest_act_condition, m_quest_act_map, m_quest_act, m_quest_chapter, m_quest_drop_item,
       m_quest_first_reward, m_quest_part, m_quest_condition, m_quest_date, m_illust},
      {this, &QuestEventTopModel::CollectChapters});
}

void QuestEventTopModel::CollectChapters() {
  using enum EContentClass;
  _eventList = DistinctChapters({SPECIAL, EVENT, COLLABO});
  _storyList = DistinctChapters({STORY});
  _requestList = QuestMenu::OpenChapters(REQUEST);
  _onSetData();
}

}  // namespace VL
