#include "expedition/map/ExpeditionMapModel.h"

#include "master/DBManager.h"

namespace VL {

void ExpeditionMapModel::SetData(bool, const ScreenContext& context) {
  using enum DBNames;
  const std::vector<DBNames> tables = {m_character,
                                       m_character_element,
                                       m_character_growth,
                                       m_character_equipment_limit,
                                       m_character_job,
                                       m_dynamis,
                                       m_dynamis_growth,
                                       m_dynamis_deck_limit,
                                       m_equipment_weapon,
                                       m_equipment_armor,
                                       m_equipment_accessory,
                                       m_skill_quest,
                                       m_skill_quest_lv,
                                       m_skill_gvg,
                                       m_skill_gvg_lv,
                                       m_skill_gvg_passive,
                                       m_skill_gvg_passive_lv,
                                       m_expedition,
                                       m_expedition_square_pattern,
                                       m_expedition_square,
                                       m_expedition_square_info,
                                       m_expedition_start_point};
  const int* id = ContextAs<int>(context);
  const int mapID = id ? *id : 0;
  DBManager::Inst().Load(tables, {this, [this, mapID] {
                                    MAP_ID = mapID;
                                    _onSetData();
                                  }});
}

}  // namespace VL
