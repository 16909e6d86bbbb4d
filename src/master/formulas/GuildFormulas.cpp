/*
 * Tells whether a guild post has been granted an authority, by searching the rows stored under the
 * post's ID.
 */
#include "master/formulas/GuildFormulas.h"

#include <algorithm>

#include "master/DBManager.h"

namespace VL {

bool ExStructGuildPost::IsGuildAuthority(const StructGuildPost& st, EGuildPostCategory category) {
  return std::ranges::any_of(DBManager::Inst().GetGuildAuthority_ID(st.id),
                             [category](const StructGuildAuthority* granted) { return granted->category == category; });
}

}  // namespace VL
