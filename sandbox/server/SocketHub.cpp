/*
 * Speaks the text frames of Socket.IO for a map of sessions: the first character tells the kind of
 * frame, and "5:::" leads an event written as JSON. Handshake has to come first and makes an entry
 * without a sender; Attach fills in sender and closer, and until then Emit and Beat pass the
 * session over. Receive hands parsed events to onEvent, while Detach, Drop and a client's "0"
 * frame erase the entry and tell onLeave. Time enters through Beat, so no timer runs here.
 */
#include "sandbox/server/SocketHub.h"

#include <fmt/format.h>
#include <algorithm>

#include "base/DataSerializer.h"
#include "engine/socket/SocketIOFrame.h"

namespace VL::Sandbox {
namespace {

constexpr int HEARTBEAT_SECONDS = 60;
constexpr int CLOSING_SECONDS = 60;
// As often as the usual servers send them: well within the time-out.
constexpr TimeSpan HEARTBEAT_INTERVAL(0, 0, 25);

}  // namespace

std::string SocketHub::Handshake() {
  const std::string sessionId = fmt::format("s{:06}", ++_madeSessions);
  _sessions[sessionId] = {};
  return fmt::format("{}:{}:{}:websocket", sessionId, HEARTBEAT_SECONDS, CLOSING_SECONDS);
}

bool SocketHub::Attach(const std::string& sessionId, Sender send, Closer close) {
  const auto found = _sessions.find(sessionId);
  if (found == _sessions.end() || found->second.send) return false;
  // Replaces the whole entry, so lastBeat starts empty. The order counts WebSockets, not
  // handshakes, and Sessions sorts by it.
  found->second = {.send = std::move(send), .close = std::move(close), .order = ++_attached};
  found->second.send("1::");
  return true;
}

void SocketHub::Receive(const std::string& sessionId, const std::string& frame) {
  const auto found = _sessions.find(sessionId);
  if (found == _sessions.end() || frame.empty()) return;
  switch (frame[0]) {
    case '0': {
      // Copied before Detach erases the entry that owns it. As the session is gone by the time the
      // closer runs, a closer that calls Detach again finds nothing and onLeave is not told twice.
      const Closer close = found->second.close;
      Detach(sessionId);
      if (close) close();
      return;
    }
    case '5': {
      // With exceptions switched off, malformed text gives a discarded value, which is no object
      // and so is dropped on the next line without being counted.
      const Json event = Json::parse(SocketIOFrame::DataOf(frame), nullptr, false);
      if (!event.is_object() || !event.value("name", Json()).is_string()) return;
      ++_heardEvents;
      if (onEvent) onEvent(sessionId, event["name"], SocketIOFrame::ObjectAmong(event.value("args", Json())));
      return;
    }
    default: return;  // heartbeats and anything else need no answer
  }
}

void SocketHub::Detach(const std::string& sessionId) {
  if (_sessions.erase(sessionId) && onLeave) onLeave(sessionId);
}

void SocketHub::Beat(TimeSpan uptime) {
  for (auto& [id, session] : _sessions) {
    if (!session.send) continue;
    // The first call that sees a session merely starts its clock: seen at uptime 100 s, it gets
    // its first heartbeat at 125 s or at the next call after that.
    if (!session.lastBeat) session.lastBeat = uptime;
    if (uptime - *session.lastBeat < HEARTBEAT_INTERVAL) continue;
    session.lastBeat = uptime;
    session.send("2::");
  }
}

void SocketHub::Emit(const std::string& sessionId, std::string_view name, const Json& args) {
  const auto found = _sessions.find(sessionId);
  if (found == _sessions.end() || !found->second.send) return;
  Json event = Json::object();
  event["name"] = name;
  // The arguments travel as an array of one object, {"a":1} as "args":[{"a":1}].
  event["args"] = Json::array({args});
  found->second.send("5:::" + DataSerializer::Serialize(event));
}

void SocketHub::EmitGarbage(const std::string& sessionId, std::string_view name, const std::string& text) {
  const auto found = _sessions.find(sessionId);
  if (found == _sessions.end() || !found->second.send) return;
  Json event = Json::object();
  event["name"] = name;
  // The frame itself stays valid JSON: the text is a string in the place where Emit puts an
  // object.
  event["args"] = Json::array({text});
  found->second.send("5:::" + DataSerializer::Serialize(event));
}

std::vector<std::string> SocketHub::Sessions() const {
  std::vector<std::pair<int, std::string>> attached;
  for (const auto& [id, session] : _sessions) {
    if (session.send) attached.emplace_back(session.order, id);
  }
  std::ranges::sort(attached);
  std::vector<std::string> ids;
  for (const auto& [order, id] : attached) ids.push_back(id);
  return ids;
}

void SocketHub::Drop(const std::string& sessionId) {
  const auto found = _sessions.find(sessionId);
  if (found == _sessions.end()) return;
  const Closer close = found->second.close;
  Detach(sessionId);
  if (close) close();
}

void SocketHub::DropAll() {
  // Sessions returns a copy of the ids, so Drop may erase entries while the loop runs. What clear
  // then removes are sessions still waiting for a WebSocket, and onLeave hears nothing of those.
  for (const std::string& id : Sessions()) Drop(id);
  _sessions.clear();
}

}  // namespace VL::Sandbox
