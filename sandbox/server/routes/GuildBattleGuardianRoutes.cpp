#include <algorithm>
#include <set>

#include "master/Enums.h"
#include "sandbox/server/ArenaWorld.h"
#include "sandbox/server/GuildWorld.h"
#include "sandbox/server/Routes.h"

// A guild fields three guardians, one a round in their order. The guild keeps the order under "guardians", the ids
// of guardian 1 to 3; a guild that has never changed it fields the first three of "m_guardian".
namespace VL::Sandbox {
namespace {

/// A guardian as the arena sees it: its place, its statuses, its elements and its skills.
Json Guardian(const Call& call, int no, int guardianId) {
  const Json& row = call.master.Get("m_guardian", guardianId);
  Json skills = Json::array();
  for (const char* column : {"skill_id_1", "skill_id_2", "skill_id_3"}) {
    if (const int skillId = row.value(column, 0))
      skills.push_back({{"skill_id", skillId}, {"skill_level", 1}, {"use_count", 0}, {"character_id", guardianId}});
  }
  return {{"no", no},
          {"guardian_id", guardianId},
          {"hp", row.value("hp", 0)},
          {"attack", row.value("attack", 0)},
          {"defense", row.value("defense", 0)},
          {"magic_attack", row.value("magic_attack", 0)},
          {"magic_defense", row.value("magic_defense", 0)},
          {"elements",
           {{"11", row.value("fire", 0)},
            {"12", row.value("thunder", 0)},
            {"13", row.value("water", 0)},
            {"14", row.value("earth", 0)}}},
          {"active_skills", std::move(skills)},
          {"passive_skills", Json::array()}};
}

void ReplyGuardians(Call& call, const std::vector<int>& order) {
  Json guardians = Json::array();
  for (std::size_t i = 0; i < order.size(); ++i) guardians.push_back(Guardian(call, static_cast<int>(i) + 1, order[i]));
  call.reply["guild_guardians"] = std::move(guardians);
}

void Index(Call& call) {
  GuildWorld::Own(call);
  ReplyGuardians(call, ArenaWorld::GuardianOrder(call));
}

/// Only a new order of the same guardians is taken, from a member whose post allows it.
void Set(Call& call) {
  GuildWorld::RequireAuthority(call, EGuildPostCategory::GUARDIAN_CHANGE);
  Json& guild = GuildWorld::Own(call);
  const std::vector<int> now = ArenaWorld::GuardianOrder(call);
  const std::vector<int> order = call.request.Ints("guardian_ids");
  if (std::multiset(order.begin(), order.end()) != std::multiset(now.begin(), now.end())) {
    Refuse("守護獣の指定が正しくありません。");
  }
  guild["guardians"] = order;
  ReplyGuardians(call, order);
}

const Routes ROUTES = {
    {"/guild_battle_guardian/index", Index},
    {"/guild_battle_guardian/set", Set},
};

}  // namespace
}  // namespace VL::Sandbox
