#include "expedition/top/ExpeditionTopModel.h"

#include "master/DBManager.h"
#include "net/APIManager.h"

namespace VL {

void ExpeditionTopModel::SetData(bool, const ScreenContext& context) {
  using enum DBNames;
  // The map, the organiser and the party cards read these as well.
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
                                       m_illust,
                                       m_expedition,
                                       m_expedition_square_pattern,
                                       m_expedition_square,
                                       m_expedition_square_info,
                                       m_expedition_start_point,
                                       m_expedition_return_reward,
                                       m_item,
                                       m_quest_part};
  const bool* isMain = ContextAs<bool>(context);
  const bool startOnMain = isMain ? *isMain : true;
  DBManager::Inst().Load(tables, {this, [this, startOnMain] {
                                    isMainStart = startOnMain;
                                    APIManager::Inst().SendExpeditionTopApi().Then(this, [this](const Json&) {
                                      // The sender's merge has replaced the expeditions and the parties.
                                      _onSetData();
                                    });
                                  }});
}

}  // namespace VL
