/*
 * Prepares the guild page's data: SetData loads the master tables first, and its callback then
 * reads the screen context, stores the guild reply and notes the guild on the back trail. The
 * trail sits in state shared between screens, while the saved popups belong to the model; Dispose
 * empties both.
 */
#include "guild/top/GuildTopModel.h"

#include "app/screen/ScreenContext.h"
#include "app/screen/SharedScreenState.h"
#include "base/Log.h"
#include "master/DBManager.h"

namespace VL {

std::vector<int>& GuildTopModel::jumpGuildID() { return SharedScreenState::Inst().jumpGuildID; }

void GuildTopModel::PushGuild(std::vector<int>& trail, bool isMyGuild, int guildID) {
  if (isMyGuild) {
    // Coming home drops the rest: {0, 12, 15} becomes {0}, while showing 15 again leaves {0, 12,
    // 15} as it is.
    trail = {0};
  } else if (trail.empty() || trail.back() != guildID) {
    trail.push_back(guildID);
  }
}

void GuildTopModel::SetData(bool, const ScreenContext& param) {
  isReturn = false;
  using enum DBNames;
  DBManager::Inst().Load(
      {m_quest_part, m_quest_memory_stone, m_character, m_character_element, m_character_job, m_dynamis, m_skill_quest,
       m_skill_quest_lv, m_item, m_item_guild_guardian, m_illust, m_gvg_entry, m_guild_post, m_guild_phrase,
       m_guild_shop, m_guardian, m_title, m_guild_authority},
      {this, [this, param] { TakeContext(param); }});
}

void GuildTopModel::TakeContext(const ScreenContext& param) {
  const GuildTopContext* context = ContextAs<GuildTopContext>(param);
  if (!context) {
    LogError("noData!!!!");
    // Completion is signalled even so; isReturn is already false, so no saved popups are reopened.
    _onSetData();
    return;
  }
  isReturn = context->isReturn;
  infoDetailCategory = static_cast<EInformationDestinationDetail>(context->detail.value_or(0));
  guildTopIndex = API::EventGuildIndex(context->reply);
  PushGuild(jumpGuildID(), guildTopIndex.is_my_guild, guildTopIndex.guild.id);
  _onSetData();
}

void GuildTopModel::Dispose() {
  savePopup.clear();
  jumpGuildID().clear();
}

}  // namespace VL
