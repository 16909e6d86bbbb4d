#pragma once

#include <memory>
#include <vector>

#include "engine/http/HttpTransport.h"
#include "sandbox/server/Server.h"

namespace VL::Sandbox {

/// Carries a client's requests to a server in the same process. The server has a request at once, and the client has
/// the reply with the next update.
class InProcessTransport : public HttpTransport {
 public:
  explicit InProcessTransport(Server& server) : _server(server) {}

  void Begin(const std::shared_ptr<HttpTransfer>& transfer) override;
  void Update() override;

 private:
  struct Exchange {
    std::weak_ptr<HttpTransfer> transfer;
    Server::Answer answer;
  };

  Server& _server;
  std::vector<Exchange> _exchanges;
};

}  // namespace VL::Sandbox
