/*
 * Puts a Server behind HTTP and WebSocket connections, using one io_context that runs only inside
 * Poll. An accepted socket becomes a Connection and reads one request. An upgrade moves its socket
 * into a Peer that is attached to the hub; any other request goes to the server, and its answer is
 * sent once it is due. Answers that are not due wait in a list that each Poll goes through again.
 * The handlers run on the polling thread, so the state they share has no lock.
 */
#include "sandbox/server/Listener.h"

#include <utility>
// Boost 1.74 uses std::exchange without including <utility>.
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>

#include "engine/socket/AsioFork.h"
#include "sandbox/server/Server.h"

namespace VL::Sandbox {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
namespace websocket = boost::beast::websocket;
using asio::ip::tcp;
using boost::system::error_code;

/// One request and its answer. The socket closes when the last pointer to it goes.
struct Connection {
  explicit Connection(tcp::socket accepted) : socket(std::move(accepted)) {}

  tcp::socket socket;
  boost::beast::flat_buffer buffer;
  http::request<http::string_body> request;
  Server::Answer answer;
  // Kept here because the asynchronous write only refers to the message, which must outlive it.
  http::response<http::string_body> response;
};

constexpr std::string_view WEBSOCKET_PATH = "/socket.io/1/websocket/";

/// A client's WebSocket, joined to a Socket.IO session. It lives while a read is pending.
struct Peer {
  explicit Peer(tcp::socket accepted) : socket(std::move(accepted)) {}

  websocket::stream<tcp::socket> socket;
  boost::beast::flat_buffer buffer;
  // Frames not yet sent, oldest first. The front one stays here while it is written, and a deque
  // does not move it when others are added behind.
  std::deque<std::string> writes;
  bool isWriting = false;
  std::string sessionId;
};

// Sends one frame at a time, since a WebSocket stream allows only one pending write. With A and B
// queued, the handler for A removes it and calls this again for B; an error ends that chain.
void WriteNext(const std::shared_ptr<Peer>& peer) {
  if (peer->isWriting || peer->writes.empty()) return;
  peer->isWriting = true;
  peer->socket.text(true);
  peer->socket.async_write(asio::buffer(peer->writes.front()), [peer](error_code error, size_t) {
    peer->isWriting = false;
    peer->writes.pop_front();
    if (!error) WriteNext(peer);
  });
}

HttpRequest ToRequest(const http::request<http::string_body>& received) {
  HttpRequest request{.method = received.method() == http::verb::post ? HttpMethod::POST : HttpMethod::GET,
                      .url = std::string(received.target()),
                      .body = received.body()};
  for (const auto& field : received) request.headers.emplace_back(field.name_string(), field.value());
  return request;
}

void Respond(const std::shared_ptr<Connection>& connection) {
  // Without a response nothing is written, and the client just sees the connection close when its
  // last pointer goes.
  if (!connection->answer.response) return;
  auto& [status, headers, body] = *connection->answer.response;
  connection->response.result(status);
  for (const auto& [name, value] : headers) connection->response.set(name, value);
  connection->response.keep_alive(false);
  connection->response.body() = std::move(body);
  // The empty handler holds the connection, and so the socket and the message, until the write has
  // ended.
  http::async_write(connection->socket, connection->response, [connection](error_code, size_t) {});
}

}  // namespace

class Listener::Sockets {
 public:
  Sockets(Server& server, int port)
      : _server(server), _acceptor(_context, {asio::ip::address_v4::loopback(), static_cast<unsigned short>(port)}) {
    Accept();
  }

  // Asks the acceptor, because a requested port of 0 becomes a real number only when it is bound.
  int Port() const { return _acceptor.local_endpoint().port(); }
  void NotifyFork(ForkEvent event) { _context.notify_fork(AsioForkEvent(event)); }
  bool IsStalling() const { return !_waiting.empty(); }

  void Poll(int milliseconds) {
    if (milliseconds > 0) _context.run_one_for(std::chrono::milliseconds(milliseconds));
    _context.poll();
    // The list is taken out first, since RespondWhenDue puts connections that must wait longer
    // back into it.
    for (const auto& connection : std::exchange(_waiting, {})) RespondWhenDue(connection);
  }

 private:
  void Accept() {
    _acceptor.async_accept([this](error_code error, tcp::socket socket) {
      if (!error) {
        // Each answer and arena event goes out as it is written; held back for an acknowledgement, it would wait on
        // the line's timers, which do not follow the clock that a driven game runs on.
        error_code ignored;
        socket.set_option(tcp::no_delay(true), ignored);
        Read(std::make_shared<Connection>(std::move(socket)));
      }
      // Accepting again, even after an error, also keeps work pending; an io_context that runs out
      // of work stops, and later polls would do nothing.
      Accept();
    });
  }

  void Read(const std::shared_ptr<Connection>& connection) {
    http::async_read(connection->socket, connection->buffer, connection->request,
                     [this, connection](error_code error, size_t) {
                       if (error) return;
                       if (websocket::is_upgrade(connection->request)) return Upgrade(connection);
                       connection->answer = _server.Handle(ToRequest(connection->request));
                       RespondWhenDue(connection);
                     });
  }

  void Upgrade(const std::shared_ptr<Connection>& connection) {
    const std::string target(connection->request.target());
    auto peer = std::make_shared<Peer>(std::move(connection->socket));
    if (target.starts_with(WEBSOCKET_PATH)) peer->sessionId = target.substr(WEBSOCKET_PATH.size());
    peer->socket.async_accept(connection->request, [this, peer, connection](error_code error) {
      if (error) return;
      // The hub's callbacks hold the peer weakly. A strong pointer would keep the socket open for
      // as long as the hub kept the callbacks, even after reading had ended.
      const std::weak_ptr<Peer> weak = peer;
      const auto send = [weak](std::string frame) {
        if (const auto live = weak.lock()) {
          live->writes.push_back(std::move(frame));
          WriteNext(live);
        }
      };
      const auto close = [weak] {
        if (const auto live = weak.lock())
          live->socket.async_close(websocket::close_code::normal, [live](error_code) {});
      };
      // The session is checked after the handshake, so a client with a missing or refused id gets
      // a WebSocket close frame and not an HTTP error.
      if (peer->sessionId.empty() || !_server.Sockets().Attach(peer->sessionId, send, close)) {
        return peer->socket.async_close(websocket::close_code::policy_error, [peer](error_code) {});
      }
      ReadFrames(peer);
    });
  }

  // Each read starts the next, and its handler keeps the peer alive. Any error, including a close
  // by the client, ends the chain and detaches the session.
  void ReadFrames(const std::shared_ptr<Peer>& peer) {
    peer->socket.async_read(peer->buffer, [this, peer](error_code error, size_t) {
      if (error) return _server.Sockets().Detach(peer->sessionId);
      const std::string frame = boost::beast::buffers_to_string(peer->buffer.data());
      // Without this, the next frame would be appended to the one just handled.
      peer->buffer.consume(peer->buffer.size());
      _server.Sockets().Receive(peer->sessionId, frame);
      ReadFrames(peer);
    });
  }

  void RespondWhenDue(const std::shared_ptr<Connection>& connection) {
    if (_server.IsDue(connection->answer)) {
      Respond(connection);
    } else {
      _waiting.push_back(connection);
    }
  }

  Server& _server;
  asio::io_context _context;
  tcp::acceptor _acceptor;
  std::vector<std::shared_ptr<Connection>> _waiting;
};

Listener::Listener(Server& server, int port) : _server(server), _sockets(std::make_unique<Sockets>(server, port)) {
  server.SetPort(Port());
}

// Defined here because unique_ptr needs the complete Sockets type to delete it.
Listener::~Listener() = default;

int Listener::Port() const { return _sockets->Port(); }

// Requests and frames are handled before the arena ticks. The completion handlers of writes that
// the tick starts run in a later Poll.
void Listener::Poll(int milliseconds) {
  _sockets->Poll(milliseconds);
  _server.TickArena();
}

bool Listener::IsStalling() const { return _sockets->IsStalling(); }

void Listener::NotifyFork(ForkEvent event) { _sockets->NotifyFork(event); }

}  // namespace VL::Sandbox
