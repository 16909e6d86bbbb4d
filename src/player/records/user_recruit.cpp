/*
 * Fills the guild recruiting records from a reply, with the guilds of both request lists held as
 * RequestData.
 */
#include "player/records/user_recruit.h"

#include "player/records/FieldReader.h"

namespace VL::API {

user_recruit::RequestData::RequestData(const Json& context) {
  VL_READ_FIELDS(context, guild_id, name, lv, rank, mood, experience, role, auto_join, comment, user_id, user_name,
                 favorite_character_id, created_at);
  // These three are flags, read through NonZero so that a number other than 0 becomes true.
  const FieldReader read(context);
  read.NonZero("entry_12", entry_12);
  read.NonZero("entry_21", entry_21);
  read.NonZero("entry_23", entry_23);
}

user_recruit::Recruit::Recruit(const Json& context) {
  VL_READ_FIELDS(context, join_requests, invite_requests, is_recruiting, move_limitation, regulation_message);
}

}  // namespace VL::API
