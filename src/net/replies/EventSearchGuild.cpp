#include "net/replies/EventSearchGuild.h"

#include "net/replies/ReplyReader.h"

namespace VL::API {

EventSearchGuild::Guilds::Guilds(const Json& context) : GuildListing(context) {
  const ReplyReader read(context);
  read.Required("updated_at", updated_at);
  read("is_requesting_invite", is_requesting_invite);
  ReadNonZero(context);
}

EventSearchGuild::EventSearchGuild(const Json& context) : MoveRegulation(context) {
  const ReplyReader read(context);
  read.Required("guilds", guilds);
  read("is_next", is_next);
}

}  // namespace VL::API
