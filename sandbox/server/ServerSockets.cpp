// The arena's events: who sent them, the handler, the answers.

#include <algorithm>

#include "base/Encryptor.h"
#include "base/Faults.h"
#include "sandbox/server/ArenaBattle.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/SocketEvents.h"

namespace VL::Sandbox {
namespace {

/// However far the clock is set, a battle is looked at again this often.
constexpr TimeSpan LONGEST_WAIT = TimeSpan(0, 0, 30);

// Gives an empty string for a missing key or a value that is not a string, which the device check
// then refuses.
std::string TextOf(const Json& args, const char* key) {
  const auto found = args.find(key);
  return found != args.end() && found->is_string() ? found->get<std::string>() : std::string();
}

/// The arguments as form fields, so that a handler reads them as a route reads its form.
Request RequestOf(const std::string& name, const Json& args) {
  Request request{.path = "socket:" + name};
  // Other values become their JSON text: 3 turns into "3" and [1,2] into "[1,2]".
  for (const auto& [key, value] : args.items())
    request.fields[key] = value.is_string() ? value.get<std::string>() : value.dump();
  return request;
}

}  // namespace

// Checks the device, runs the handler as a route on its owner's account, and sends the answers
// once that has returned and the account is saved. A refusal goes back to the sender as an event;
// other exceptions are only reported.
void Server::RunSocketEvent(const std::string& sessionId, const std::string& name, const Json& args) {
  const SocketEvent event = SocketEvents::Find(name);
  if (!event) return Faults::Report("sandbox: unknown arena event " + name);
  try {
    // Every event names its device as the API's headers do, with the install id and its cipher text.
    const std::string deviceId = TextOf(args, "uuid");
    if (deviceId.empty() ||
        TextOf(args, "encrypted") != Encryptor::Encrypt(_keys.stringKey, _keys.stringIv, deviceId)) {
      Refuse("端末を確認できませんでした。");
    }
    const int owner = _accounts.OwnerOf(deviceId);
    // Unlike LogIn, this creates no account for an unknown device.
    if (owner == 0) Refuse("ユーザーが見つかりません。");
    _playerId = owner;

    std::vector<SocketCall::Outgoing> answers;
    bool follows = false;
    RunForPlayer(RequestOf(name, args), [&](Call& call) {
      SocketCall socket{.call = call, .sessionId = sessionId, .args = args};
      event(socket);
      // Moved out, because the SocketCall ends with the lambda.
      answers = std::move(socket.answers);
      follows = socket.follows;
    });
    if (follows) {
      // Due at once, so the next TickArena already advances the battle.
      _followers[sessionId] = {owner, Now()};
      _arenaPlayer = owner;
    }
    for (auto& [to, answerName, answerArgs] : answers) {
      // An empty session id addresses all sessions. Each of those gets its own copy of the
      // arguments, where a single receiver can take them by move.
      if (!to.empty()) {
        AnswerSocket(to, answerName, std::move(answerArgs));
        continue;
      }
      for (const std::string& session : _sockets.Sessions()) AnswerSocket(session, answerName, answerArgs);
    }
  } catch (const Refusal& refusal) {
    // The answer to an event "x" is named "x_result". It passes through AnswerSocket, so faults
    // can act on it too.
    AnswerSocket(sessionId, name + "_result", {{"result", 1}, {"message", refusal.message}});
  } catch (const std::exception& error) {
    Faults::Report(fmt::format("sandbox: {}: arena event {}", error.what(), name));
  }
  DropCutSessions();
}

void Server::TickArena() {
  _sockets.Beat(_clock.Uptime());
  // Moves the answers still waiting to the front and returns the range of those now due, both in
  // their former order, so answers held equally long leave in the order they came.
  const auto due = std::ranges::stable_partition(
      _heldAnswers, [this](const HeldAnswer& held) { return held.dueAt > _clock.Uptime(); });
  std::vector<HeldAnswer> ready(std::make_move_iterator(due.begin()), std::make_move_iterator(due.end()));
  _heldAnswers.erase(due.begin(), due.end());
  // Sent directly, since AnswerSocket applied the faults before holding them; a second pass would
  // use up further faults.
  for (const HeldAnswer& held : ready) _sockets.Emit(held.sessionId, held.name, held.args);
  if (_arenaPlayer == 0) return;
  const DateTime now = Now();
  // A connection made again by itself names nobody; the sandbox has one player, whose battle it must be.
  for (const std::string& session : _sockets.Sessions()) {
    if (!_followers.contains(session)) _followers[session] = {_arenaPlayer, now};
  }
  // LeaveArena erases from this map, so no session may be dropped inside the loop. Cuts are
  // collected and carried out at the end.
  for (auto& [sessionId, follower] : _followers) {
    if (now < follower.dueAt) continue;
    std::vector<ArenaBattle::Event> events;
    // RunForPlayer works on the current player, so each follower's user is made current first.
    _playerId = follower.userId;
    try {
      RunForPlayer({.path = "socket:clock"}, [&](Call& call) {
        ArenaBattle battle(call);
        events = battle.Advance();
        // A battle whose next event is 45 seconds away is looked at again after 30, in case the
        // server's time is set forward meanwhile.
        follower.dueAt = std::min(battle.NextDue(), now + LONGEST_WAIT);
      });
    } catch (const Refusal&) {
      // No battle now; one may come with the clock.
      follower.dueAt = now + LONGEST_WAIT;
    } catch (const std::exception& error) {
      // Waiting keeps a battle that fails from being run and reported again at each tick.
      follower.dueAt = now + LONGEST_WAIT;
      Faults::Report(fmt::format("sandbox: {}: the arena's clock", error.what()));
    }
    for (auto& [name, args] : events) AnswerSocket(sessionId, name, std::move(args));
  }
  DropCutSessions();
}

void Server::LeaveArena(const std::string& sessionId) {
  const auto follower = _followers.find(sessionId);
  if (follower == _followers.end()) return;
  // Read before the erase, which invalidates the iterator.
  _playerId = follower->second.userId;
  _followers.erase(follower);
  try {
    RunForPlayer({.path = "socket:leave"}, [](Call& call) { ArenaBattle(call).SetOnline(false); });
  } catch (const Refusal&) {
    // The battle is over; nobody is waiting for the player.
  }
}

// Sends one event after applying the first fault that covers it. The order matters: a cut or a
// replacement body ends the work at once, a refusal replaces the arguments, then patch and tamper
// change them, and a stall holds back the finished result.
void Server::AnswerSocket(const std::string& sessionId, const std::string& name, Json args) {
  if (args.is_object() && !args.contains("now")) args["now"] = Now().ToString();
  const std::string path = std::string(SOCKET_EVENT) + name;
  if (onRequest) onRequest(path);
  const Fault fault = TakeFault(path);
  if (fault.cutsRequest) {
    // Listed once, however many of its events are cut, so that it is dropped once.
    if (std::ranges::find(_cutSessions, sessionId) == _cutSessions.end()) _cutSessions.push_back(sessionId);
    return;
  }
  if (fault.body) return _sockets.EmitGarbage(sessionId, name, *fault.body);
  if (fault.resStatus || fault.errCode) {
    // The event has one result number, so resStatus wins over errCode when both are set. The time
    // is added again because the old arguments are gone.
    args = {{"result", fault.resStatus ? *fault.resStatus : *fault.errCode},
            {"message", fault.errMsg},
            {"now", Now().ToString()}};
  }
  // Even an empty merge patch would turn arguments that are a list into an object, so it is
  // skipped.
  if (!fault.patch.empty()) args.merge_patch(fault.patch);
  if (fault.tamper) fault.tamper(args);
  if (fault.stall > TimeSpan()) {
    // The stall is measured in uptime, so setting the server's time does not shorten it. TickArena
    // sends the answer.
    _heldAnswers.push_back({_clock.Uptime() + fault.stall, sessionId, name, std::move(args)});
    return;
  }
  _sockets.Emit(sessionId, name, args);
}

void Server::DropCutSessions() {
  // The list is emptied before the first drop, so a cut recorded meanwhile cannot disturb the loop
  // and waits for the next call.
  for (const std::string& sessionId : std::exchange(_cutSessions, {})) _sockets.Drop(sessionId);
}

}  // namespace VL::Sandbox
