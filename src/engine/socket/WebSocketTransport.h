#pragma once

#include <memory>

#include "engine/socket/WebSocketChannel.h"

namespace VL {

/// What carries WebSocket connections. Everything happens on the main thread.
class WebSocketTransport {
 public:
  virtual ~WebSocketTransport() = default;

  /// Starts connecting a channel to its URL ("ws://" or "wss://"). Keep only a weak pointer to it: once that has
  /// expired, the owner has dropped the connection.
  virtual void Begin(const std::shared_ptr<WebSocketChannel>& channel) = 0;
  /// Moves every connection along without blocking. Called once a frame.
  virtual void Update() = 0;
};

}  // namespace VL
