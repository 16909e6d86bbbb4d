#include "arena/organize/OrganizeGuildModel.h"

#include "master/DBManager.h"

namespace VL {

void OrganizeGuildModel::SetData(bool, const ScreenContext&) {
  DBManager::Inst().Load(
      {DBNames::m_character, DBNames::m_character_element, DBNames::m_character_growth,
       DBNames::m_character_equipment_limit, DBNames::m_character_job, DBNames::m_dynamis, DBNames::m_dynamis_growth,
       DBNames::m_dynamis_deck_limit, DBNames::m_equipment_weapon, DBNames::m_equipment_armor,
       DBNames::m_equipment_accessory, DBNames::m_skill_quest, DBNames::m_skill_quest_lv, DBNames::m_skill_gvg,
       DBNames::m_skill_gvg_lv, DBNames::m_skill_gvg_passive, DBNames::m_skill_gvg_passive_lv, DBNames::m_illust},
      _onSetData);
}

}  // namespace VL
