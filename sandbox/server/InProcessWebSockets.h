#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/socket/WebSocketTransport.h"
#include "sandbox/server/Server.h"

namespace VL::Sandbox {

/// Carries a client's WebSockets to the server's Socket.IO sessions in the same process. Frames cross with the next
/// update, in the order in which they were sent.
class InProcessWebSockets : public WebSocketTransport {
 public:
  explicit InProcessWebSockets(Server& server) : _server(server) {}
  ~InProcessWebSockets() override;

  void Begin(const std::shared_ptr<WebSocketChannel>& channel) override;
  void Update() override;

 private:
  struct Link {
    std::weak_ptr<WebSocketChannel> channel;
    std::string sessionId;
    /// What the server has sent, and whether it has closed; shared with the hub's sender.
    std::shared_ptr<std::vector<std::string>> inbox = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<bool> isClosedByServer = std::make_shared<bool>(false);
    bool isAttached = false;
  };

  bool Move(Link& link);

  Server& _server;
  std::vector<Link> _links;
};

}  // namespace VL::Sandbox
