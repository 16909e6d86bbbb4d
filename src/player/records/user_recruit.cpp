#include "player/records/user_recruit.h"

#include "player/records/FieldReader.h"

namespace VL::API {

user_recruit::RequestData::RequestData(const Json& context) {
  if (!context.is_object()) return;
  VL_READ_FIELDS(context, guild_id, name, lv, rank, mood, experience, role, auto_join, comment, user_id, user_name,
                 favorite_character_id, created_at);
  entry_12 = SafeLoad<int>(context, "entry_12") != 0;
  entry_21 = SafeLoad<int>(context, "entry_21") != 0;
  entry_23 = SafeLoad<int>(context, "entry_23") != 0;
}

user_recruit::Recruit::Recruit(const Json& context) {
  VL_READ_FIELDS(context, join_requests, invite_requests, is_recruiting, move_limitation, regulation_message);
}

}  // namespace VL::API
