#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Singleton.h"
#include "engine/socket/WebSocketTransport.h"

namespace VL {

class SocketIOClient;

/// The game's live connections: WebSockets, and the Socket.IO clients on top of them, which it steps once a frame.
class WebSockets : public Singleton<WebSockets> {
 public:
  explicit WebSockets(WebSocketTransport& transport) : _transport(transport) {}

  [[nodiscard]] std::shared_ptr<WebSocketChannel> Open(std::string url);
  /// Steps a client for as long as somebody holds it.
  void Watch(const std::shared_ptr<SocketIOClient>& client) { _clients.push_back(client); }

  /// Called once a frame, before the game's logic.
  void Update();

 private:
  WebSocketTransport& _transport;
  std::vector<std::weak_ptr<SocketIOClient>> _clients;
};

}  // namespace VL
