/*
 * Holds the two message queues and the state between a connection's owner and its transport. The
 * state moves only forward, to open and then closed, or straight to closed.
 */
#include "engine/socket/WebSocketChannel.h"

#include <utility>

namespace VL {

std::vector<std::string> WebSocketChannel::TakeReceived() { return std::exchange(_received, {}); }

void WebSocketChannel::Send(std::string text) {
  if (_state != State::Closed && !_isCloseRequested) _outgoing.push_back(std::move(text));
}

void WebSocketChannel::Close() { _isCloseRequested = _state != State::Closed; }

// Before opening, the messages stay queued rather than being handed over.
std::vector<std::string> WebSocketChannel::TakeOutgoing() {
  if (_state != State::Open) return {};
  return std::exchange(_outgoing, {});
}

void WebSocketChannel::Opened() {
  if (_state == State::Connecting) _state = State::Open;
}

void WebSocketChannel::Receive(std::string text) {
  if (_state == State::Open) _received.push_back(std::move(text));
}

// Received messages are kept, so the owner can still take them after the close.
void WebSocketChannel::Closed(std::string error) {
  if (_state == State::Closed) return;
  _state = State::Closed;
  _error = std::move(error);
  _outgoing.clear();
  _isCloseRequested = false;
}

}  // namespace VL
