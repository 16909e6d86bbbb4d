#pragma once

#include <string>
#include <string_view>

#include "base/Json.h"

/// What both ends of a Socket.IO connection of protocol revision 1 read from a frame.
namespace VL::SocketIOFrame {

/// The data of "type:id:endpoint:data", which may itself hold colons; empty when the frame has none.
std::string DataOf(const std::string& frame);
/// The object among an event's arguments: the arguments themselves, the first element that is an object or the text of
/// one, or the text of one alone; an empty object when there is none.
Json ObjectAmong(const Json& args);

/// What an error frame ("7:::reason+advice") says, in words.
struct ErrorNotice {
  std::string reason;
  std::string advice;

  bool AdvisesReconnecting() const { return advice == "reconnect"; }
  /// The reason, and the advice after it when there is one.
  std::string Text() const;
};

/// The wire gives the reason and the advice as their numbers in the protocol's lists; a piece that is no such number
/// is kept as it came.
ErrorNotice ReadError(std::string_view data);

}  // namespace VL::SocketIOFrame
