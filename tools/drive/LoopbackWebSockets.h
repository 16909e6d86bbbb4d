#pragma once

#include "engine/socket/BeastWebSocketTransport.h"
#include "tools/drive/LoopbackTransport.h"

namespace VL::Drive {

/// Real WebSockets on virtual time, through the listener of the same sandbox. A frame does not end while a connection
/// is being made or written to, so what the server answers at once arrives within the frame.
class LoopbackWebSockets : public WebSocketTransport {
 public:
  explicit LoopbackWebSockets(LoopbackTransport& http) : _http(http) {}

  void Begin(const std::shared_ptr<WebSocketChannel>& channel) override { _sockets.Begin(channel); }

  void NotifyFork(ForkEvent event) override {
    _sockets.NotifyFork(event);
    _http.NotifyFork(event);
  }

  void Update() override {
    // Frames cross in a few turns: the client writes, the server reads and answers, the client reads.
    constexpr int TURNS = 4;
    constexpr int MOST_WAITS = 2000;
    for (int turn = 0; turn < TURNS; ++turn) {
      _sockets.Update();
      _http.PollListener(0);
    }
    for (int wait = 0; wait < MOST_WAITS && _sockets.IsBusy(); ++wait) {
      _http.PollListener(0);
      _sockets.WaitForActivity(1);
      _sockets.Update();
    }
    _http.PollListener(0);
    _sockets.Update();
  }

 private:
  LoopbackTransport& _http;
  BeastWebSocketTransport _sockets;
};

}  // namespace VL::Drive
