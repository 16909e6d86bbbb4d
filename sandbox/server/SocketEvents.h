#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Json.h"
#include "sandbox/server/Call.h"

namespace VL::Sandbox {

/// What an arena event's handler works with: the player's call, as an API route has it, and the events to send back.
struct SocketCall {
  /// To the session that sent the event, once the handler has returned.
  void Answer(std::string_view name, Json args) { answers.push_back({sessionId, std::string(name), std::move(args)}); }
  /// To every session.
  void Broadcast(std::string_view name, Json args) { answers.push_back({"", std::string(name), std::move(args)}); }
  /// From now on the session hears of the battle as its time passes (`Server::TickArena`).
  void Follow() { follows = true; }

  struct Outgoing {
    /// Empty for every session.
    std::string sessionId;
    std::string name;
    Json args;
  };

  Call& call;
  const std::string& sessionId;
  /// The event's arguments, the common ones included.
  const Json& args;
  std::vector<Outgoing> answers{};
  bool follows = false;
};

using SocketEvent = void (*)(SocketCall&);

/// Registers the handlers of the events that clients send, from the file of their feature:
///
///     const SocketEvents EVENTS = {{"battle_join", Join}, {"chat_get", ListChat}};
///
/// A handler that refuses (`Refuse`) changes nothing and is answered with "<event>_result", "result" 1 and the message.
class SocketEvents {
 public:
  SocketEvents(std::initializer_list<std::pair<const char*, SocketEvent>> events);

  /// Null for an unknown name.
  static SocketEvent Find(const std::string& name);
  static std::vector<std::string> Names();
};

}  // namespace VL::Sandbox
