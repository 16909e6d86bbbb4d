#pragma once

#include <string>
#include <vector>

namespace VL {

/// One WebSocket connection as its owner sees it: text messages in and out. The transport moves it along once a frame
/// on the main thread, so nothing here needs a lock. Letting go of the last pointer to it drops the connection.
class WebSocketChannel {
 public:
  enum class State { Connecting, Open, Closed };

  explicit WebSocketChannel(std::string url) : _url(std::move(url)) {}

  const std::string& Url() const { return _url; }
  State GetState() const { return _state; }
  bool IsOpen() const { return _state == State::Open; }
  bool IsClosed() const { return _state == State::Closed; }
  /// Why a closed channel broke; empty after an orderly close by either side.
  const std::string& Error() const { return _error; }

  /// Messages received since the last call, oldest first.
  std::vector<std::string> TakeReceived();
  /// Queued until the connection is open; dropped once it has closed.
  void Send(std::string text);
  /// Asks for an orderly close. The channel is closed once the transport has done it.
  void Close();

  // The transport's side.
  std::vector<std::string> TakeOutgoing();
  bool IsCloseRequested() const { return _isCloseRequested; }
  void Opened();
  void Receive(std::string text);
  void Closed(std::string error = {});

 private:
  std::string _url;
  State _state = State::Connecting;
  std::string _error;
  std::vector<std::string> _received;
  std::vector<std::string> _outgoing;
  bool _isCloseRequested = false;
};

}  // namespace VL
