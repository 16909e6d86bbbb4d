/*
 * Loads the master tables, then parses the arena page's reply, shares its schedule with the
 * reminders and the footer, and finally reports through _onSetData that the page can be drawn.
 */
#include "arena/preparation/GuildPreparationModel.h"

#include "app/screen/MVPManager.h"
#include "master/DBManager.h"
#include "player/PushNotification.h"

namespace VL {
namespace {

// The guild titles are looked up by the guild headers, so their table comes too.
const std::vector<DBNames> TABLES = {DBNames::m_character,  DBNames::m_illust,          DBNames::m_guardian,
                                     DBNames::m_gvg_entry,  DBNames::m_skill_gvg,       DBNames::m_item,
                                     DBNames::m_guild_post, DBNames::m_guild_authority, DBNames::m_title};

}  // namespace

void GuildPreparationModel::SetData(bool, const ScreenContext& context) {
  const Json* reply = ContextAs<Json>(context);
  // The callback holds its own copy of the reply, because the context is only lent for the length
  // of this call.
  const Json kept = reply ? *reply : Json();
  DBManager::Inst().Load(TABLES, {this, [this, kept] {
                                    if (kept.is_object()) {
                                      eventGuildBattleTop = API::EventGuildBattleTop(kept);
                                      ShareSchedule(eventGuildBattleTop);
                                    }
                                    // Runs for a reply that is not an object too; the record then
                                    // keeps its former content.
                                    _onSetData();
                                  }});
}

bool GuildPreparationModel::IsArenaActive(const API::EventGuildBattleTop& top) {
  // Status 2 with membership gives true; status 2 without it, or status 3 with it, gives false.
  return (top.guild_battle_status == 1 || top.guild_battle_status == 2) && top.is_battle_member;
}

void GuildPreparationModel::ShareSchedule(const API::EventGuildBattleTop& top) {
  PushNotification::Inst().ScheduleLocalNotificationGvG(top.guild_battle_entries);
  MVPManager::Inst().SetGvGEntries(IsArenaActive(top),
                                   {top.guild_battle_entries.begin(), top.guild_battle_entries.end()},
                                   top.battle_begin_at, top.battle_end_at);
}

}  // namespace VL
