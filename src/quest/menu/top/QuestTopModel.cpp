/*
 * Loads the tables for the quest menus and works out which picture files a kind of quest uses at a
 * given time. The static helpers are independent of the model object, but IllustrationFile reads
 * the picture table and so needs it loaded.
 */
#include "quest/menu/top/QuestTopModel.h"

#include "base/Files.h"
#include "master/DBManager.h"

namespace VL {

void QuestTopModel::SetData(bool, const ScreenContext&) {
  using enum DBNames;
  DBManager::Inst().Load({m_illust, m_character, m_quest, m_quest_date, m_quest_act_condition, m_quest_act_map,
                          m_quest_act, m_quest_chapter, m_quest_drop_item, m_quest_first_reward, m_quest_part,
                          m_quest_condition, m_quest_memory_stone, m_quest_top_img},
                         _onSetData);
}

std::string QuestTopModel::IllustrationFile(const QuestDetailData& kind, DateTime now) {
  std::string file = kind.defaultImagePath;
  // The main quest keeps its default picture whatever the dated rows say.
  if (kind.detailIndex == QuestDetailData::DetailIndex::MAIN_QUEST) return file;
  for (const StructQuestTopImg* row : DBManager::Inst().GetQuestTopImage_Type(static_cast<int>(kind.detailIndex))) {
    // The start is inclusive and the end exclusive. A date that cannot be parsed leaves its side
    // of the period open.
    const bool applies = now >= DateTime::TryParse(row->begin_at).value_or(DateTime::MinValue()) &&
                         now < DateTime::TryParse(row->end_at).value_or(DateTime::MaxValue());
    // The name becomes part of a URL, which must stay inside the banners' folder.
    if (applies && Files::IsSafeRelativePath(row->image_name)) file = row->image_name;
  }
  return file;
}

std::optional<std::string> QuestTopModel::BackgroundFile(const std::string& illustration) {
  // The last dot counts: in "10001.png" it is at 5, which gives "10001_bg.png".
  const size_t extension = illustration.rfind('.');
  if (extension == std::string::npos) return std::nullopt;
  return std::string(illustration).insert(extension, "_bg");
}

}  // namespace VL
