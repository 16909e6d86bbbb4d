/*
 * Carries WebSocket channels over Asio and Beast, plain and TLS connections sharing one template.
 * A session goes through name lookup, TCP connect, a TLS handshake when secure and the WebSocket
 * upgrade, each step starting the next from its completion handler. Those handlers run only inside
 * the context's poll or run calls. Outgoing text moves from channel to session in `Pump`; incoming
 * text goes straight to the channel from the read handler. A session holds its channel weakly,
 * while each pending operation holds the session, so it can leave the list before its last handler
 * has run.
 */
#include "engine/socket/BeastWebSocketTransport.h"

#include <utility>
// Boost 1.74 uses std::exchange without including <utility>.
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <vector>

#include "base/Strings.h"
#include "engine/socket/AsioFork.h"

namespace VL {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using boost::system::error_code;

struct Address {
  bool isSecure = false;
  std::string host;
  std::string port;
  std::string target;
};

/// Null unless the URL is "ws://" or "wss://", a bare host, an optional numeric port and a path.
std::optional<Address> ReadAddress(std::string_view url) {
  Address address;
  if (url.starts_with("wss://")) {
    address.isSecure = true;
    url.remove_prefix(6);
  } else if (url.starts_with("ws://")) {
    url.remove_prefix(5);
  } else {
    return std::nullopt;
  }
  const size_t slash = url.find('/');
  address.target = slash == std::string_view::npos ? "/" : std::string(url.substr(slash));
  std::string_view authority = url.substr(0, slash);
  if (const size_t colon = authority.rfind(':'); colon != std::string_view::npos) {
    const auto port = Strings::TryParseInt(authority.substr(colon + 1));
    if (!port || *port <= 0 || *port > 65535) return std::nullopt;
    address.port = std::to_string(*port);
    authority = authority.substr(0, colon);
  } else {
    address.port = address.isSecure ? "443" : "80";
  }
  if (!Strings::IsBareHost(authority)) return std::nullopt;
  address.host = authority;
  return address;
}

// Lets plain and TLS sessions, which are different template instances, share one list.
class Connection {
 public:
  virtual ~Connection() = default;
  virtual void Start() = 0;
  /// Hands over what the channel wants sent, or closes; false once there is nothing more to do.
  virtual bool Pump() = 0;
  virtual bool IsBusy() const = 0;
};

template <class Stream>
class Session : public Connection, public std::enable_shared_from_this<Session<Stream>> {
 public:
  template <class... StreamArguments>
  Session(const std::shared_ptr<WebSocketChannel>& channel, Address address, asio::io_context& context,
          StreamArguments&&... arguments)
      : _channel(channel),
        _address(std::move(address)),
        _resolver(context),
        _socket(std::forward<StreamArguments>(arguments)...) {}

  void Start() override {
    _isBusy = true;
    // The handler owns a pointer to the session, as do those of the later steps, so the session
    // outlives its removal from the list until they have run.
    _resolver.async_resolve(_address.host, _address.port,
                            [self = this->shared_from_this()](error_code error, tcp::resolver::results_type found) {
                              if (error) return self->Fail("cannot find the host: " + error.message());
                              self->ConnectTo(found);
                            });
  }

  bool Pump() override {
    const auto channel = _channel.lock();
    if (!channel) {
      Abandon();
      return false;
    }
    // Dropping the session from the list is enough here, as whoever closed the channel has already
    // recorded the outcome.
    if (channel->IsClosed()) return false;
    if (!channel->IsOpen()) return true;
    for (std::string& text : channel->TakeOutgoing()) _writes.push_back(std::move(text));
    WriteNext();
    // The close waits until the queue is empty and the last write has finished, so messages sent
    // just before the request still go out. The request stays set until the channel closes, hence
    // `_isClosing` to keep the next frame from starting a second close.
    if (channel->IsCloseRequested() && _writes.empty() && !_isWriting && !_isClosing) CloseOrderly();
    return true;
  }

  bool IsBusy() const override { return _isBusy || _isWriting || _isClosing; }

 private:
  void ConnectTo(const tcp::resolver::results_type& found) {
    // This one deadline covers both the TCP connect and the TLS handshake, since nothing resets it
    // before `Upgrade`. The name lookup is outside it.
    beast::get_lowest_layer(_socket).expires_after(std::chrono::seconds(20));
    beast::get_lowest_layer(_socket).async_connect(
        found, [self = this->shared_from_this()](error_code error, const tcp::endpoint&) {
          if (error) return self->Fail("cannot connect: " + error.message());
          self->SecureThenUpgrade();
        });
  }

  void SecureThenUpgrade() {
    if constexpr (std::is_same_v<Stream, websocket::stream<beast::ssl_stream<beast::tcp_stream>>>) {
      auto& tls = _socket.next_layer();
      // Sent in the clear part of the handshake so that a server with several hosts can pick the
      // matching certificate.
      if (!SSL_set_tlsext_host_name(tls.native_handle(), _address.host.c_str())) {
        return Fail("cannot name the host for TLS");
      }
      // Both settings must be in place before the handshake: the first demands a valid certificate
      // chain, the second that the certificate belongs to this host.
      tls.set_verify_mode(asio::ssl::verify_peer);
      tls.set_verify_callback(asio::ssl::host_name_verification(_address.host));
      tls.async_handshake(asio::ssl::stream_base::client, [self = this->shared_from_this()](error_code error) {
        if (error) return self->Fail("the server's certificate was refused: " + error.message());
        self->Upgrade();
      });
    } else {
      Upgrade();
    }
  }

  void Upgrade() {
    // The WebSocket layer has its own timeouts, set on the next line, so the TCP stream's deadline
    // must be off or it would later cut a healthy connection.
    beast::get_lowest_layer(_socket).expires_never();
    _socket.set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
    const std::string host = _address.host + ":" + _address.port;
    _socket.async_handshake(host, _address.target, [self = this->shared_from_this()](error_code error) {
      if (error) return self->Fail("the WebSocket was refused: " + error.message());
      self->_isBusy = false;
      if (const auto channel = self->_channel.lock()) channel->Opened();
      self->Read();
    });
  }

  // Reads one whole message, then starts itself again. The loop ends when the channel is gone or
  // the read fails, and an orderly close by the server leaves no error text.
  void Read() {
    _socket.async_read(_buffer, [self = this->shared_from_this()](error_code error, size_t) {
      const auto channel = self->_channel.lock();
      if (!channel) return;
      if (error == websocket::error::closed) return channel->Closed();
      if (error) return channel->Closed(error.message());
      channel->Receive(beast::buffers_to_string(self->_buffer.data()));
      // Without this the next message would be appended to the one already delivered.
      self->_buffer.consume(self->_buffer.size());
      self->Read();
    });
  }

  // Beast allows one write at a time, so `_isWriting` guards the stream and each completion starts
  // the next write. The buffer only points at the front string, which must therefore stay in the
  // queue until the write is done; a deque keeps it in place while `Pump` appends more.
  void WriteNext() {
    if (_isWriting || _writes.empty()) return;
    _isWriting = true;
    _socket.text(true);
    _socket.async_write(asio::buffer(_writes.front()), [self = this->shared_from_this()](error_code error, size_t) {
      self->_isWriting = false;
      self->_writes.pop_front();
      if (error) return self->Fail("cannot send: " + error.message());
      self->WriteNext();
    });
  }

  void CloseOrderly() {
    _isClosing = true;
    _socket.async_close(websocket::close_code::normal, [self = this->shared_from_this()](error_code) {
      self->_isClosing = false;
      if (const auto channel = self->_channel.lock()) channel->Closed();
    });
  }

  // Drops the connection without a closing handshake. Operations pending on the socket then
  // complete with an error, which releases their hold on the session.
  void Abandon() {
    error_code ignored;
    beast::get_lowest_layer(_socket).socket().close(ignored);
  }

  // Ends the session at whichever step broke. Since a closed channel ignores further calls to
  // `Closed`, the first error reported is the one its owner sees.
  void Fail(const std::string& error) {
    _isBusy = false;
    _writes.clear();
    if (const auto channel = _channel.lock()) channel->Closed(error);
    Abandon();
  }

  std::weak_ptr<WebSocketChannel> _channel;
  Address _address;
  tcp::resolver _resolver;
  Stream _socket;
  beast::flat_buffer _buffer;
  std::deque<std::string> _writes;
  bool _isBusy = false;
  bool _isWriting = false;
  bool _isClosing = false;
};

using PlainSession = Session<websocket::stream<beast::tcp_stream>>;
using SecureSession = Session<websocket::stream<beast::ssl_stream<beast::tcp_stream>>>;

}  // namespace

class BeastWebSocketTransport::Sockets {
 public:
  Sockets() : _tls(asio::ssl::context::tls_client) { _tls.set_default_verify_paths(); }

  void Begin(const std::shared_ptr<WebSocketChannel>& channel) {
    const auto address = ReadAddress(channel->Url());
    if (!address) return channel->Closed("not a WebSocket address: " + channel->Url());
    std::shared_ptr<Connection> connection;
    if (address->isSecure) {
      // The first context is for the resolver; the arguments after it are forwarded to the
      // stream's constructor.
      connection = std::make_shared<SecureSession>(channel, *address, _context, _context, _tls);
    } else {
      connection = std::make_shared<PlainSession>(channel, *address, _context, _context);
    }
    connection->Start();
    _connections.push_back(std::move(connection));
  }

  // The first poll delivers finished work, so `Pump` sees channels that have just opened; the
  // second gives the writes and closes it started a chance to advance in the same frame. A context
  // that runs out of work stops, and would run no later handlers without the restart.
  void Update() {
    _context.poll();
    std::erase_if(_connections, [](const auto& connection) { return !connection->Pump(); });
    _context.poll();
    if (_context.stopped()) _context.restart();
  }

  bool IsBusy() const {
    return std::ranges::any_of(_connections, [](const auto& connection) { return connection->IsBusy(); });
  }

  void WaitForActivity(int milliseconds) {
    _context.run_one_for(std::chrono::milliseconds(milliseconds));
    if (_context.stopped()) _context.restart();
  }

  void NotifyFork(ForkEvent event) { _context.notify_fork(AsioForkEvent(event)); }

 private:
  // The sessions use the TLS settings, so those outlive the handlers that hold the sessions.
  asio::ssl::context _tls;
  asio::io_context _context;
  std::vector<std::shared_ptr<Connection>> _connections;
};

BeastWebSocketTransport::BeastWebSocketTransport() : _sockets(std::make_unique<Sockets>()) {}

// Defined here because destroying the pointer needs the complete `Sockets` type, which the header
// only declares.
BeastWebSocketTransport::~BeastWebSocketTransport() = default;

void BeastWebSocketTransport::Begin(const std::shared_ptr<WebSocketChannel>& channel) { _sockets->Begin(channel); }

void BeastWebSocketTransport::Update() { _sockets->Update(); }

void BeastWebSocketTransport::NotifyFork(ForkEvent event) { _sockets->NotifyFork(event); }

bool BeastWebSocketTransport::IsBusy() const { return _sockets->IsBusy(); }

void BeastWebSocketTransport::WaitForActivity(int milliseconds) { _sockets->WaitForActivity(milliseconds); }

}  // namespace VL
