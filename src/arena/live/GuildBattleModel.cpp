/*
 * Requests the master tables that the arena battle needs, with `_onSetData` as the callback;
 * neither the entry flag nor the screen context changes the list.
 */
#include "arena/live/GuildBattleModel.h"

#include "master/DBManager.h"

namespace VL {

void GuildBattleModel::SetData(bool, const ScreenContext&) {
  using enum DBNames;
  DBManager::Inst().Load({m_character, m_character_job, m_dynamis, m_dynamis_deck_limit, m_guardian, m_guild_phrase,
                          m_skill_gvg, m_skill_gvg_lv, m_skill_gvg_passive, m_skill_gvg_passive_lv, m_guild_post,
                          m_guild_authority, m_effect, m_illust},
                         _onSetData);
}

}  // namespace VL
