#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Json.h"
#include "engine/core/Callback.h"
#include "engine/http/HttpTransfer.h"
#include "engine/socket/WebSocketChannel.h"

namespace VL {

/// A Socket.IO client of protocol revision 1: a handshake over HTTP at "/socket.io/1/", then a WebSocket at
/// "/socket.io/1/websocket/" and the session id, carrying numbered frames ("1::" connect, "2::" heartbeat, "5:::" an
/// event...). It is stepped once a frame by `WebSockets`, and raises its notices from there.
///
///     _socket = SocketIOClient::Create("http://127.0.0.1:18080");
///     _socket->onMessage = {this, &Arena::OnSocketMessage};
///     _socket->Connect();
class SocketIOClient {
 public:
  /// One received frame: an event's name and its arguments, or "connect" for the server's welcome.
  struct Message {
    std::string name;
    /// The frame's data as it came.
    std::string text;
    /// The event's "args" as sent: an object, a list, or null.
    Json args;

    /// The object among the arguments: "args" itself, or its first element that is an object or the text of one;
    /// an empty object when there is none.
    Json FirstArgAsDictionary() const;
  };

  /// How many times a dropped connection is tried again before it is reported closed.
  static constexpr int RETRIES = 3;
  /// The wait before the first of them, in seconds; it doubles for each next one.
  static constexpr double FIRST_RETRY_DELAY = 0.5;
  /// How long the handshake, the WebSocket and the server's welcome may take together, in seconds.
  static constexpr double CONNECT_TIMEOUT = 10;

  /// The URL names the server's scheme, host and port; the WebSocket is secure when the scheme is "https".
  static std::shared_ptr<SocketIOClient> Create(std::string url, int webSocketVersion = 13);
  explicit SocketIOClient(std::string url, int webSocketVersion);

  Action<> onOpened;
  Action<const Message&> onMessage;
  /// The connection has gone and could not be made again.
  Action<> onClosed;
  /// It could not be made at all, or the server reported an error that it did not advise reconnecting for.
  Action<const std::string&> onError;

  void Connect();
  /// Sends an event whose arguments are the payload, as one JSON text. While the connection is being made again, the
  /// event waits for it.
  void Emit(const std::string& eventName, const std::string& payload);
  /// Ends the session without a notice.
  void Close();

  /// The server has welcomed this session.
  bool IsConnected() const;
  /// The closing time-out that the handshake gave, in seconds; -1 before one has been made.
  int ConnectionTimeout() const { return _closeTimeout; }
  /// The heartbeat time-out that the handshake gave, in seconds: a connection on which nothing arrives for that long is
  /// taken for dropped. 0 when the server sends no heartbeats.
  int HeartbeatTimeout() const { return _heartbeatTimeout; }
  const std::string& Url() const { return _url; }
  int WebSocketVersion() const { return _webSocketVersion; }

  void Update();

  /// The frame that `Emit` sends.
  static std::string EventFrame(const std::string& eventName, const std::string& payload);

 private:
  /// `Waiting` is the pause before a dropped connection is tried again.
  enum class Step { Idle, Handshake, Connecting, Waiting, Closed };

  void StartHandshake();
  void ReadHandshake();
  void ReadFrames();
  void ReadFrame(const std::string& frame);
  void Dropped(const std::string& error);
  /// Drops a connection whose server has gone quiet.
  void CheckTimeouts();

  std::string _url;
  int _webSocketVersion;
  Step _step = Step::Idle;
  std::shared_ptr<HttpTransfer> _handshake;
  std::shared_ptr<WebSocketChannel> _channel;
  std::vector<std::string> _waiting;
  std::string _sessionId;
  int _closeTimeout = -1;
  int _heartbeatTimeout = 0;
  bool _isWelcomed = false;
  bool _hasOpened = false;
  int _retries = 0;
  // Seconds of the engine's real time.
  double _attemptStartedAt = 0;
  double _lastHeardAt = 0;
  double _retryAt = 0;
};

}  // namespace VL
