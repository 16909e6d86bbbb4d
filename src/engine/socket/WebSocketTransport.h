#pragma once

#include <memory>

#include "engine/socket/WebSocketChannel.h"

namespace VL {

/// Told to whatever runs sockets when the process is about to be copied, and to each of the two copies afterwards.
enum class ForkEvent { Prepare, Parent, Child };

/// What carries WebSocket connections. Everything happens on the main thread.
class WebSocketTransport {
 public:
  virtual ~WebSocketTransport() = default;

  /// Starts connecting a channel to its URL ("ws://" or "wss://"). Keep only a weak pointer to it: once that has
  /// expired, the owner has dropped the connection.
  virtual void Begin(const std::shared_ptr<WebSocketChannel>& channel) = 0;
  /// Moves every connection along without blocking. Called once a frame.
  virtual void Update() = 0;
  /// Lets the transport survive a fork, in whichever copy goes on with it.
  virtual void NotifyFork(ForkEvent) {}
};

}  // namespace VL
