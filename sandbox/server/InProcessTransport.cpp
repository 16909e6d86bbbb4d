/*
 * Hands each request to the server as it begins and keeps the answer until it is due, when Update
 * completes or fails the transfer.
 */
#include "sandbox/server/InProcessTransport.h"

namespace VL::Sandbox {

void InProcessTransport::Begin(const std::shared_ptr<HttpTransfer>& transfer) {
  _exchanges.push_back({transfer, _server.Handle(transfer->Request())});
}

void InProcessTransport::Update() {
  for (auto& [sender, answer] : _exchanges) {
    if (!_server.IsDue(answer)) continue;
    // Emptying the weak pointer makes it expired, so the sweep below removes answered exchanges
    // along with abandoned ones.
    const auto transfer = std::exchange(sender, {}).lock();
    if (!transfer) continue;
    if (answer.response) {
      transfer->Complete(std::move(*answer.response));
    } else {
      transfer->Fail("the connection was cut");
    }
  }
  std::erase_if(_exchanges, [](const Exchange& exchange) { return exchange.transfer.expired(); });
}

}  // namespace VL::Sandbox
