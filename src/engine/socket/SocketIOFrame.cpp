/*
 * Picks apart received Socket.IO frames: the data after the third colon, the object among an
 * event's arguments, and the words behind an error's numbers. Malformed input gives an empty or
 * unchanged value rather than an exception.
 */
#include "engine/socket/SocketIOFrame.h"

#include <array>
#include <optional>

#include "base/DataSerializer.h"
#include "base/Strings.h"

namespace VL::SocketIOFrame {
namespace {

// A JSON value that is not a string makes `get` throw, which ends as null like text that does not
// parse to an object.
std::optional<Json> ObjectIn(const Json& text) {
  try {
    if (auto parsed = DataSerializer::Deserialize(text.get<std::string>()); parsed && parsed->is_object())
      return parsed;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

constexpr std::array<std::string_view, 3> REASONS = {"transport not supported", "client not handshaken",
                                                     "unauthorized"};
constexpr std::array<std::string_view, 1> ADVICE = {"reconnect"};

template <size_t N>
std::string Word(std::string_view piece, const std::array<std::string_view, N>& words) {
  const auto number = Strings::TryParseInt(piece);
  if (number && *number >= 0 && static_cast<size_t>(*number) < N) return std::string(words[*number]);
  return std::string(piece);
}

}  // namespace

// "5:::{}" gives "{}", while "2::" has only two colons and gives an empty string.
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

std::string ErrorNotice::Text() const {
  std::string text = reason.empty() ? std::string("the server reported an error") : reason;
  if (!advice.empty()) text += " (advice: " + advice + ")";
  return text;
}

// "1+0" reads as "client not handshaken" with the advice "reconnect", the exact word that
// `AdvisesReconnecting` compares with. An unlisted number such as "9" stays "9".
ErrorNotice ReadError(std::string_view data) {
  const size_t plus = data.find('+');
  if (plus == std::string_view::npos) return {.reason = Word(data, REASONS), .advice = {}};
  return {.reason = Word(data.substr(0, plus), REASONS), .advice = Word(data.substr(plus + 1), ADVICE)};
}

}  // namespace VL::SocketIOFrame
