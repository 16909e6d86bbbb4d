/*
 * Builds a followed player from a reply's map or from values that the caller already holds.
 */
#include "net/replies/follow_list.h"

#include <utility>

#include "player/records/FieldReader.h"

namespace VL {

follow_list::follow_list(const Json& context) {
  VL_READ_FIELDS(context, user_id, name, favorite_character_id, total_power, last_login);
}

// Both texts are taken by value and moved into place, so a caller can hand over its own strings
// without a copy.
follow_list::follow_list(int userID, std::string userName, int favCharaID, int totalPower, std::string lastLogin)
    : user_id(userID),
      name(std::move(userName)),
      favorite_character_id(favCharaID),
      total_power(totalPower),
      last_login(std::move(lastLogin)) {}

}  // namespace VL
