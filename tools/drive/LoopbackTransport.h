#pragma once

#include "engine/http/CurlTransport.h"
#include "sandbox/server/Listener.h"

namespace VL::Drive {

/// Real sockets on virtual time: a frame does not end while bytes are on their way, unless a fault holds them back.
class LoopbackTransport : public CurlTransport {
 public:
  explicit LoopbackTransport(Sandbox::Server& server) : _listener(server) {}

  int Port() const { return _listener.Port(); }
  /// The WebSockets of the same client go through the same listener.
  void PollListener(int milliseconds) { _listener.Poll(milliseconds); }
  void NotifyFork(ForkEvent event) { _listener.NotifyFork(event); }

  void Update() override {
    do {
      _listener.Poll(IsBusy() && !_listener.IsStalling() ? 1 : 0);
      CurlTransport::Update();
    } while (IsBusy() && !_listener.IsStalling());
  }

 private:
  Sandbox::Listener _listener;
};

}  // namespace VL::Drive
