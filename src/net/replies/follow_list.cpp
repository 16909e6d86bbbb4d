#include "net/replies/follow_list.h"

#include <utility>

#include "net/replies/ReplyReader.h"

namespace VL {

follow_list::follow_list(const Json& context) {
  const ReplyReader read(context);
  read("user_id", user_id);
  read("name", name);
  read("favorite_character_id", favorite_character_id);
  read("total_power", total_power);
  read("last_login", last_login);
}

follow_list::follow_list(int userID, std::string userName, int favCharaID, int totalPower, std::string lastLogin)
    : user_id(userID),
      name(std::move(userName)),
      favorite_character_id(favCharaID),
      total_power(totalPower),
      last_login(std::move(lastLogin)) {}

}  // namespace VL
