/*
 * Carries text frames between client channels and the server's socket hub without a network. Begin
 * only queues a link; Update ticks the arena and then moves the links in turn. A move attaches the
 * link if it is new, passes the client's frames to the hub, hands over the hub's frames, and deals
 * with closing last. A link whose move returns false loses its channel and is erased at the end of
 * the same update.
 */
#include "sandbox/server/InProcessWebSockets.h"

namespace VL::Sandbox {
namespace {

constexpr std::string_view WEBSOCKET_PATH = "/socket.io/1/websocket/";

/// "ws://host:port/socket.io/1/websocket/ID" gives "ID"; any other address gives nothing.
std::string SessionOf(std::string_view url) {
  const size_t at = url.find(WEBSOCKET_PATH);
  if (at == std::string_view::npos || !(url.starts_with("ws://") || url.starts_with("wss://"))) return {};
  return std::string(url.substr(at + WEBSOCKET_PATH.size()));
}

}  // namespace

InProcessWebSockets::~InProcessWebSockets() {
  for (const Link& link : _links) {
    if (link.isAttached && !*link.isClosedByServer) _server.Sockets().Detach(link.sessionId);
  }
}

void InProcessWebSockets::Begin(const std::shared_ptr<WebSocketChannel>& channel) {
  _links.push_back({.channel = channel, .sessionId = SessionOf(channel->Url())});
}

void InProcessWebSockets::Update() {
  _server.TickArena();
  // A frame may make the hub open or close other links, so the list is walked by index.
  for (size_t i = 0; i < _links.size(); ++i) {
    if (!Move(_links[i])) _links[i].channel.reset();
  }
  std::erase_if(_links, [](const Link& link) { return link.channel.expired(); });
}

bool InProcessWebSockets::Move(Link& link) {
  const auto channel = link.channel.lock();
  SocketHub& hub = _server.Sockets();
  if (!channel || channel->IsClosed()) {
    if (link.isAttached && !*link.isClosedByServer) hub.Detach(link.sessionId);
    return false;
  }
  if (!link.isAttached) {
    // The hub's callbacks share the inbox and the flag instead of pointing to the link, whose
    // address changes when the list grows or shrinks.
    const auto inbox = link.inbox;
    const auto closed = link.isClosedByServer;
    link.isAttached = !link.sessionId.empty() &&
                      hub.Attach(
                          link.sessionId, [inbox](std::string frame) { inbox->push_back(std::move(frame)); },
                          [closed] { *closed = true; });
    if (!link.isAttached) {
      channel->Closed("the server refused the WebSocket");
      return false;
    }
    channel->Opened();
  }
  for (std::string& frame : channel->TakeOutgoing()) {
    // A frame may make the server close the session; the client's later frames are then dropped.
    if (*link.isClosedByServer) break;
    hub.Receive(link.sessionId, frame);
  }
  // The inbox is emptied first, so a frame that arrives during delivery waits for the next update.
  // Frames sent before a close by the server still reach the client, because the flag is tested
  // afterwards.
  for (std::string& frame : std::exchange(*link.inbox, {})) channel->Receive(std::move(frame));
  if (*link.isClosedByServer) {
    channel->Closed();
    return false;
  }
  if (channel->IsCloseRequested()) {
    hub.Detach(link.sessionId);
    channel->Closed();
    return false;
  }
  return true;
}

}  // namespace VL::Sandbox
