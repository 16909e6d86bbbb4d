#include "engine/socket/SocketIOFrame.h"

#include <optional>

#include "base/DataSerializer.h"

namespace VL::SocketIOFrame {
namespace {

std::optional<Json> ObjectIn(const Json& text) {
  try {
    if (auto parsed = DataSerializer::Deserialize(text.get<std::string>()); parsed && parsed->is_object())
      return parsed;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

}  // namespace

std::string DataOf(const std::string& frame) {
  size_t at = 0;
  for (int colon = 0; colon < 3; ++colon) {
    at = frame.find(':', at);
    if (at == std::string::npos) return {};
    ++at;
  }
  return frame.substr(at);
}

Json ObjectAmong(const Json& args) {
  if (args.is_object()) return args;
  if (args.is_string()) return ObjectIn(args).value_or(Json::object());
  if (args.is_array()) {
    for (const Json& arg : args) {
      if (arg.is_object()) return arg;
      if (!arg.is_string()) continue;
      if (auto parsed = ObjectIn(arg)) return *parsed;
    }
  }
  return Json::object();
}

}  // namespace VL::SocketIOFrame
