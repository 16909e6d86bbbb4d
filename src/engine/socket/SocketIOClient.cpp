#include "engine/socket/SocketIOClient.h"

#include <fmt/format.h>
#include <algorithm>

#include "base/DataSerializer.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "engine/core/Engine.h"
#include "engine/http/Http.h"
#include "engine/socket/SocketIOFrame.h"
#include "engine/socket/WebSockets.h"

namespace VL {
namespace {

constexpr std::string_view HANDSHAKE_PATH = "/socket.io/1/";
constexpr std::string_view WEBSOCKET_PATH = "/socket.io/1/websocket/";

enum FrameType {
  DISCONNECT = '0',
  CONNECT = '1',
  HEARTBEAT = '2',
  MESSAGE = '3',
  JSON = '4',
  EVENT = '5',
  ERROR = '7'
};

/// "http://host:port/anything" gives "http://host:port".
std::string Origin(const std::string& url) {
  const size_t scheme = url.find("://");
  const size_t start = scheme == std::string::npos ? 0 : scheme + 3;
  return url.substr(0, url.find('/', start));
}

double Now() { return Engine::Inst().RealTime(); }

std::string WebSocketOrigin(const std::string& origin) {
  if (origin.starts_with("https://")) return "wss://" + origin.substr(8);
  if (origin.starts_with("http://")) return "ws://" + origin.substr(7);
  return origin;
}

}  // namespace

Json SocketIOClient::Message::FirstArgAsDictionary() const { return SocketIOFrame::ObjectAmong(args); }

std::shared_ptr<SocketIOClient> SocketIOClient::Create(std::string url, int webSocketVersion) {
  auto client = std::make_shared<SocketIOClient>(std::move(url), webSocketVersion);
  WebSockets::Inst().Watch(client);
  return client;
}

SocketIOClient::SocketIOClient(std::string url, int webSocketVersion)
    : _url(std::move(url)), _webSocketVersion(webSocketVersion) {}

void SocketIOClient::Connect() {
  _retries = 0;
  _hasOpened = false;
  StartHandshake();
}

void SocketIOClient::StartHandshake() {
  _channel.reset();
  _isWelcomed = false;
  _step = Step::Handshake;
  _attemptStartedAt = Now();
  _handshake = Http::Inst().Get(Origin(_url) + std::string(HANDSHAKE_PATH));
}

void SocketIOClient::Emit(const std::string& eventName, const std::string& payload) {
  if (_channel) {
    _channel->Send(EventFrame(eventName, payload));
  } else if (_step == Step::Handshake || _step == Step::Waiting) {
    _waiting.push_back(EventFrame(eventName, payload));
  }
}

std::string SocketIOClient::EventFrame(const std::string& eventName, const std::string& payload) {
  Json event = Json::object();
  event["name"] = eventName;
  event["args"] = payload;
  return fmt::format("{}:::{}", static_cast<char>(EVENT), DataSerializer::Serialize(event));
}

void SocketIOClient::Close() {
  if (_channel) {
    _channel->Send(fmt::format("{}::", static_cast<char>(DISCONNECT)));
    _channel->Close();
  }
  _handshake.reset();
  _waiting.clear();
  _isWelcomed = false;
  _step = Step::Closed;
}

bool SocketIOClient::IsConnected() const { return _channel && _channel->IsOpen() && _isWelcomed; }

void SocketIOClient::Update() {
  if (_step == Step::Waiting && Now() >= _retryAt) StartHandshake();
  if (_step == Step::Handshake) ReadHandshake();
  if (_step == Step::Connecting) ReadFrames();
  CheckTimeouts();
}

void SocketIOClient::CheckTimeouts() {
  if (_step != Step::Handshake && _step != Step::Connecting) return;
  const double now = Now();
  if (!_isWelcomed && now - _attemptStartedAt > CONNECT_TIMEOUT) {
    return Dropped(fmt::format("no welcome from the server within {} s", CONNECT_TIMEOUT));
  }
  // The server sends heartbeats well within its time-out, so a quiet connection is a frozen server or a dead line,
  // which the WebSocket itself may never notice.
  if (_isWelcomed && _heartbeatTimeout > 0 && now - _lastHeardAt > _heartbeatTimeout) {
    Dropped(fmt::format("no heartbeat within {} s", _heartbeatTimeout));
  }
}

void SocketIOClient::ReadHandshake() {
  if (!_handshake->IsDone()) return;
  const auto handshake = std::exchange(_handshake, {});
  if (handshake->HasError()) return Dropped("handshake: " + handshake->Error());
  // "session id:heartbeat time-out:closing time-out:transports"
  const std::vector<std::string> parts = Strings::Split(handshake->Response().body, ":");
  if (parts.size() < 4 || parts[0].empty() || parts[3].find("websocket") == std::string::npos) {
    return Dropped("handshake: the server offers no WebSocket session");
  }
  // The id becomes part of the WebSocket's address, so it may only be a plain token.
  if (!std::ranges::all_of(
          parts[0], [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_'; })) {
    return Dropped("handshake: the server's session id is not a plain token");
  }
  _sessionId = parts[0];
  _heartbeatTimeout = std::max(0, Strings::TryParseInt(parts[1]).value_or(0));
  _closeTimeout = Strings::TryParseInt(parts[2]).value_or(-1);
  _channel = WebSockets::Inst().Open(WebSocketOrigin(Origin(_url)) + std::string(WEBSOCKET_PATH) + _sessionId);
  for (std::string& frame : std::exchange(_waiting, {})) _channel->Send(std::move(frame));
  _step = Step::Connecting;
}

void SocketIOClient::ReadFrames() {
  const auto channel = _channel;  // a handler may close or reconnect this client
  const std::vector<std::string> frames = channel->TakeReceived();
  // A server may open the WebSocket, say why it cannot serve it and close it again before the client looks; what it
  // said shows that it opened all the same, so its advice to reconnect is followed.
  if ((channel->IsOpen() || !frames.empty()) && !_hasOpened) {
    _hasOpened = true;
    onOpened();
  }
  for (const std::string& frame : frames) {
    if (_channel != channel) return;
    _lastHeardAt = Now();
    ReadFrame(frame);
  }
  if (_channel == channel && channel->IsClosed() && _step == Step::Connecting) Dropped(channel->Error());
}

void SocketIOClient::ReadFrame(const std::string& frame) {
  if (frame.empty()) return;
  switch (frame[0]) {
    case CONNECT:
      _isWelcomed = true;
      _lastHeardAt = Now();
      _retries = 0;
      onMessage(Message{.name = "connect", .text = SocketIOFrame::DataOf(frame), .args = nullptr});
      break;
    case HEARTBEAT: _channel->Send(fmt::format("{}::", static_cast<char>(HEARTBEAT))); break;
    case EVENT: {
      const std::string data = SocketIOFrame::DataOf(frame);
      const Json event = Json::parse(data, nullptr, false);
      if (!event.is_object() || !event.contains("name") || !event["name"].is_string()) {
        LogWarning("Socket.IO", "an event without a name: " + data);
        break;
      }
      onMessage(Message{.name = event["name"], .text = data, .args = event.value("args", Json())});
      break;
    }
    case MESSAGE:
    case JSON: onMessage(Message{.name = "message", .text = SocketIOFrame::DataOf(frame), .args = nullptr}); break;
    case ERROR: {
      const SocketIOFrame::ErrorNotice notice = SocketIOFrame::ReadError(SocketIOFrame::DataOf(frame));
      // Such as a session that the server no longer knows after a restart: a new handshake mends it.
      if (notice.AdvisesReconnecting()) return Dropped(notice.Text());
      onError(notice.Text());
      break;
    }
    case DISCONNECT:
      // The server ended the session on purpose: no point in trying again.
      _retries = RETRIES;
      _channel->Close();
      break;
    default: break;
  }
}

void SocketIOClient::Dropped(const std::string& error) {
  // Letting go of the channel drops its connection at once, even one whose server no longer answers.
  _channel.reset();
  _handshake.reset();
  _isWelcomed = false;
  if (_hasOpened && _retries < RETRIES) {
    // A server that restarts needs a moment; trying at once would use up every attempt before it is back.
    const double delay = FIRST_RETRY_DELAY * (1 << _retries);
    ++_retries;
    LogWarning("Socket.IO",
               fmt::format("connection lost ({}), attempt {} of {} in {} s", error, _retries, RETRIES, delay));
    _step = Step::Waiting;
    _retryAt = Now() + delay;
    return;
  }
  _step = Step::Closed;
  _waiting.clear();
  if (_hasOpened) {
    onClosed();
  } else {
    onError(error.empty() ? std::string("the connection could not be made") : error);
  }
}

}  // namespace VL
