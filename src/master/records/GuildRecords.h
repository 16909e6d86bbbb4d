#pragma once

#include "master/records/MasterRecord.h"

namespace VL {

// clang-format off

// A post that a guild's member may hold.
VL_MASTER_RECORD(StructGuildPost,
  (int, id)
  (int, illust_id)
  (MasterText, name)
  (MasterText, description)
);

// An authority that a post grants.
VL_MASTER_RECORD(StructGuildAuthority,
  (int, post_id)
  (int, no)
  (int, category)  // EGuildPostCategory
);

// A ready-made phrase of the guild chat.
VL_MASTER_RECORD(StructGuildPhrase,
  (int, id)
  (MasterText, word)
);

// The experience and reward of a guild level.
VL_MASTER_RECORD(StructGuildLv,
  (int, lv)
  (int, exp)
  (int, resource_type)
  (int, resource_id)
  (int, amount)
);

// A rank of guilds.
VL_MASTER_RECORD(StructGuildRank,
  (int, rank)
  (int, grade)
  (float, rate)
);

// An entry of the guild shop.
VL_MASTER_RECORD(StructGuildShop,
  (int, id)
  (int, sort)
  (int, resource_type)
  (int, resource_id)
  (int, amount)
  (int, price)
  (int, need_guild_level)
  (int, release_guild_shop_id)
  (MasterText, begin_at)
  (MasterText, end_at)
);

// A guardian that guilds field in the arena.
VL_MASTER_RECORD(StructGuardian,
  (int, id)
  (int, illust_id)
  (MasterText, name)
  (MasterText, description)
  (int, timing)
  (int, evolution_count)
  (int, guardian_growth_id)
  (MasterText, personality)
  (int, max_level)
  (int, hp)
  (int, attack)
  (int, defense)
  (int, magic_attack)
  (int, magic_defense)
  (int, fire)
  (int, thunder)
  (int, water)
  (int, earth)
  (int, skill_id_1)
  (int, skill_id_2)
  (int, skill_id_3)
  (int, passive_skill_id)
);

// A guardian's statuses at one level.
VL_MASTER_RECORD(StructGuardianGrowth,
  (int, id)
  (MasterText, name)
  (int, lv)
  (int, hp)
  (int, attack)
  (int, defense)
  (int, magic_attack)
  (int, magic_defense)
  (int, fire)
  (int, thunder)
  (int, water)
  (int, earth)
);

// What enhancing a guardian adds.
VL_MASTER_RECORD(StructGuildGuardianEnhanceLv,
  (int, lv)
  (int, hp)
  (int, attack)
  (int, defense)
  (int, magic_attack)
  (int, magic_defense)
);

// clang-format on

}  // namespace VL
