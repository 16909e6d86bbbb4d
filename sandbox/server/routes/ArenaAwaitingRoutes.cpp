// The chat of the arena battle is answered beside the players' other actions (ArenaBattleActions.cpp). Until that is
// there, the battle's chat is empty here, so that the screen can be entered; whoever adds it takes this file out.

#include "sandbox/server/SocketEvents.h"

namespace VL::Sandbox {
namespace {

void ListChat(SocketCall& socket) {
  socket.Answer("chat_get_result", {{"result", 0}, {"message_list", Json::array()}});
}

const SocketEvents EVENTS = {{"chat_get", ListChat}};

}  // namespace
}  // namespace VL::Sandbox
