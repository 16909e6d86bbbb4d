// The arena server's address, and the events of its battles that are not the players' actions.

#include "sandbox/server/ArenaBattle.h"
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

/// Sends what has happened meanwhile before the answer, so that the answer is the field as it is now.
void AnswerWithField(SocketCall& socket, ArenaBattle& battle, const char* answerName) {
  for (auto& [name, args] : battle.Advance()) socket.Answer(name, std::move(args));
  socket.Answer(answerName, battle.Answer());
}

/// Who joins is known by the device that the event names. The session then hears the battle as it goes on.
void Join(SocketCall& socket) {
  ArenaBattle battle(socket.call);
  AnswerWithField(socket, battle, "battle_join_result");
  auto [name, args] = battle.SetOnline(true);
  socket.Broadcast(name, std::move(args));
  socket.Follow();
}

/// Asked as each round is about to begin, and by a connection that the client made again by itself: its player is
/// back, and the session hears the battle from now on.
void GetField(SocketCall& socket) {
  ArenaBattle battle(socket.call);
  AnswerWithField(socket, battle, "battle_field_get_result");
  if (const Json* self = battle.Member(socket.call.account.Id()); self && self->value("is_online", 0) == 0) {
    auto [name, args] = battle.SetOnline(true);
    socket.Broadcast(name, std::move(args));
  }
  socket.Follow();
}

const Routes ROUTES = {{"/common_api/get_gvg_channel", FindChannel}};
const SocketEvents EVENTS = {{"battle_join", Join}, {"battle_field_get", GetField}};

}  // namespace
}  // namespace VL::Sandbox
