#pragma once

#include <string>

#include "base/Json.h"

/// What both ends of a Socket.IO connection of protocol revision 1 read from a frame.
namespace VL::SocketIOFrame {

/// The data of "type:id:endpoint:data", which may itself hold colons; empty when the frame has none.
std::string DataOf(const std::string& frame);
/// The object among an event's arguments: the arguments themselves, the first element that is an object or the text of
/// one, or the text of one alone; an empty object when there is none.
Json ObjectAmong(const Json& args);

}  // namespace VL::SocketIOFrame
