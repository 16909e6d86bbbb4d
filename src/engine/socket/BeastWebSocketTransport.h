#pragma once

#include <memory>

#include "engine/socket/WebSocketTransport.h"

namespace VL {

/// WebSockets over real sockets, "wss://" with the server's certificate checked against the system's store. It has no
/// thread: the connections move only inside `Update`.
class BeastWebSocketTransport : public WebSocketTransport {
 public:
  BeastWebSocketTransport();
  ~BeastWebSocketTransport() override;
  BeastWebSocketTransport(const BeastWebSocketTransport&) = delete;
  BeastWebSocketTransport& operator=(const BeastWebSocketTransport&) = delete;

  void Begin(const std::shared_ptr<WebSocketChannel>& channel) override;
  void Update() override;
  void NotifyFork(ForkEvent event) override;

  /// Whether a connection is being made, written to or closed.
  bool IsBusy() const;
  /// Blocks until a socket has news or the time is up, for a caller whose frames take no real time.
  void WaitForActivity(int milliseconds);

 private:
  class Sockets;
  std::unique_ptr<Sockets> _sockets;
};

}  // namespace VL
