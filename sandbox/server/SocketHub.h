#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "base/TimeSpan.h"

namespace VL::Sandbox {

/// The arena's Socket.IO server, protocol revision 1. A handshake makes a session; a WebSocket then joins it and
/// carries its frames. It knows no sockets: `InProcessWebSockets` or `Listener` carries the frames.
class SocketHub {
 public:
  using Sender = std::function<void(std::string frame)>;
  using Closer = std::function<void()>;

  /// The text that answers "GET /socket.io/1/": the new session's id, the heartbeat and closing time-outs in seconds,
  /// and the transports offered.
  std::string Handshake();
  /// A WebSocket has come for a session; the client is welcomed at once. False for a session that no handshake made,
  /// or that has a WebSocket already.
  bool Attach(const std::string& sessionId, Sender send, Closer close);
  void Receive(const std::string& sessionId, const std::string& frame);
  /// The WebSocket has gone.
  void Detach(const std::string& sessionId);

  /// Sends a heartbeat on each WebSocket that has had none for the interval, as the server's uptime passes; a client
  /// takes a connection that stays quiet for the heartbeat time-out for dropped.
  void Beat(TimeSpan uptime);
  /// An event to one session, with its arguments as one object.
  void Emit(const std::string& sessionId, std::string_view name, const Json& args);
  /// The sessions that have a WebSocket, oldest first.
  std::vector<std::string> Sessions() const;
  /// Ends a session as a broken line would: its client sees the connection close.
  void Drop(const std::string& sessionId);
  /// Ends every session as a restart of the server would: the clients see their connections close.
  void DropAll();
  /// An event whose arguments are a text that is not JSON, as a broken server might send it.
  void EmitGarbage(const std::string& sessionId, std::string_view name, const std::string& text);
  /// How many events the clients have sent.
  int HeardEvents() const { return _heardEvents; }

  /// Hears each event that a client sends: its session, its name and the object among its arguments.
  std::function<void(const std::string& sessionId, const std::string& name, const Json& args)> onEvent;
  /// Hears a session's WebSocket go.
  std::function<void(const std::string& sessionId)> onLeave;

 private:
  struct Session {
    Sender send;
    Closer close;
    int order = 0;
    std::optional<TimeSpan> lastBeat;
  };

  std::map<std::string, Session> _sessions;
  int _madeSessions = 0;
  int _attached = 0;
  int _heardEvents = 0;
};

}  // namespace VL::Sandbox
