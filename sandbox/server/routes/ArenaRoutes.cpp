// The arena server's address, and the events of its battles.

#include "sandbox/server/Routes.h"
#include "sandbox/server/SocketEvents.h"

namespace VL::Sandbox {
namespace {

constexpr char ARENA_HOST[] = "127.0.0.1";

/// The arena's sessions are served beside the API.
void FindChannel(Call& call) {
  call.reply["IP"] = ARENA_HOST;
  call.reply["PORT"] = call.port;
}

int GuildOf(const Call& call) {
  const Json& status = call.account.Status();
  return status.contains("guild_id") && status["guild_id"].is_number_integer() ? status["guild_id"].get<int>() : 0;
}

/// Who joins is known by the device that the event names.
void Join(SocketCall& socket) {
  socket.Answer("battle_join_result",
                {{"result", 0}, {"user_id", socket.call.account.Id()}, {"guild_id", GuildOf(socket.call)}});
}

const Routes ROUTES = {{"/common_api/get_gvg_channel", FindChannel}};
const SocketEvents EVENTS = {{"battle_join", Join}};

}  // namespace
}  // namespace VL::Sandbox
