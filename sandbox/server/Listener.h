#pragma once

#include <memory>

#include "engine/socket/WebSocketTransport.h"

namespace VL::Sandbox {

class Server;

/// Serves a `Server` over HTTP on the loopback address. It has no thread of its own: it works only inside `Poll`.
class Listener {
 public:
  /// Port 0 takes a free one. Throws when it cannot listen.
  explicit Listener(Server& server, int port = 0);
  ~Listener();

  int Port() const;
  /// Does all the work that is ready, after waiting at most that long for some.
  void Poll(int milliseconds = 0);
  /// Whether a fault is holding an answer back, which only the passing of the server's time will release.
  bool IsStalling() const;
  /// Lets the listener survive a fork, in whichever copy goes on with it.
  void NotifyFork(ForkEvent event);

 private:
  class Sockets;
  Server& _server;
  std::unique_ptr<Sockets> _sockets;
};

}  // namespace VL::Sandbox
