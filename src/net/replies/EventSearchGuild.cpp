/*
 * Builds one page of guild search results on top of the move regulation, which is read from the
 * same map.
 */
#include "net/replies/EventSearchGuild.h"

#include "player/records/FieldReader.h"

namespace VL::API {

EventSearchGuild::Guilds::Guilds(const Json& context) : GuildListing(context) {
  VL_READ_FIELDS(context, is_requesting_invite);
  FieldReader(context).Required("updated_at", updated_at);
  // Must stay after the base constructor, whose stricter reading of the three arena entries it
  // overwrites.
  ReadNonZero(context);
}

EventSearchGuild::EventSearchGuild(const Json& context) : MoveRegulation(context) {
  VL_READ_FIELDS(context, is_next);
  FieldReader(context).Required("guilds", guilds);
}

}  // namespace VL::API
