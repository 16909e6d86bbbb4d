#include "engine/socket/WebSockets.h"

#include "engine/socket/SocketIOClient.h"

namespace VL {

std::shared_ptr<WebSocketChannel> WebSockets::Open(std::string url) {
  auto channel = std::make_shared<WebSocketChannel>(std::move(url));
  _transport.Begin(channel);
  return channel;
}

void WebSockets::Update() {
  _transport.Update();
  // A client's handlers may make or drop clients, so the list is walked by index and pruned afterwards.
  for (size_t i = 0; i < _clients.size(); ++i) {
    if (const auto client = _clients[i].lock()) client->Update();
  }
  std::erase_if(_clients, [](const auto& client) { return client.expired(); });
}

}  // namespace VL
