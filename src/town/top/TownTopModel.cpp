/*
 * Requests the master tables that the town's facilities read, such as items, equipment, shops,
 * quests and talk scenes. SetData makes a single request for the whole list and hands _onSetData
 * over with it instead of calling it here, so code placed after Load must not count on the tables
 * being there. Both parameters are ignored, which makes the request the same on a first visit and
 * on a return.
 */
#include "town/top/TownTopModel.h"

#include "master/DBManager.h"

namespace VL {

void TownTopModel::SetData(bool, const ScreenContext&) {
  using enum DBNames;
  // A facility that starts to read another table needs that table in this list.
  DBManager::Inst().Load({m_character,
                          m_equipment_accessory,
                          m_equipment_make,
                          m_equipment_armor,
                          m_equipment_weapon,
                          m_equipment_bonus,
                          m_equipment_material,
                          m_expedition,
                          m_illust,
                          m_item,
                          m_item_sign,
                          m_item_material,
                          m_town_date,
                          m_town_equipment_shop,
                          m_town_item_shop,
                          m_town_bar,
                          m_town_trade_shop,
                          m_town_trade_shop_top,
                          m_scenario_town_equipment_shop_talk,
                          m_scenario_town_item_shop_talk,
                          m_scenario_town_blacksmith_shop_talk,
                          m_scenario_town_bar_talk,
                          m_scenario_town_trade_shop_talk,
                          m_quest,
                          m_quest_date,
                          m_quest_part,
                          m_quest_chapter,
                          m_scenario_request,
                          m_character_job},
                         _onSetData);
}

}  // namespace VL
