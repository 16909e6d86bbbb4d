#pragma once

#include <memory>

#include "engine/http/HttpTransfer.h"

namespace VL {

/// What carries requests to a server. Everything happens on the main thread.
class HttpTransport {
 public:
  virtual ~HttpTransport() = default;

  /// Takes a transfer on. Keep only a weak pointer to it: once that has expired, the sender has cancelled.
  virtual void Begin(const std::shared_ptr<HttpTransfer>& transfer) = 0;
  /// Moves every transfer along without blocking. Called once a frame.
  virtual void Update() = 0;
};

}  // namespace VL
