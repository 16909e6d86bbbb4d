#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Clock.h"
#include "base/Random.h"
#include "base/Settings.h"
#include "engine/http/HttpMessage.h"
#include "sandbox/server/AccountStore.h"
#include "sandbox/server/Call.h"
#include "sandbox/server/Fault.h"
#include "sandbox/server/SocketHub.h"

namespace VL::Sandbox {

/// The stand-in for the API server and the file servers. It knows no sockets: `InProcessTransport` or `Listener`
/// carries the bytes. It uses none of the client's managers, so it can outlive a game in the same process.
class Server {
 public:
  struct Options {
    /// The published sample game.
    std::filesystem::path content;
    /// Where the keys and the accounts are kept.
    std::filesystem::path state;
    /// The starting account that a new device gets.
    std::string account = "new";
    std::uint64_t seed = 1;
  };

  struct Answer {
    /// None when the connection is to be cut.
    std::optional<HttpResponse> response{};
    /// The clock's uptime at which it may leave.
    TimeSpan dueAt{};
  };

  /// The prefix of the path by which faults and `onRequest` name an arena event that the server sends. Of a fault
  /// there, `cutsRequest` drops the connection instead, `body` is sent as the event's arguments, `resStatus` refuses
  /// with `errMsg`, and `patch` and `tamper` change the arguments.
  static constexpr std::string_view SOCKET_EVENT = "socket:";

  Server(Options options, const Clock& clock);

  /// What a client needs to play here.
  Settings ClientSettings(int port = 8080) const;

  /// The URL may be whole, or only a path.
  Answer Handle(const HttpRequest& http);
  bool IsDue(const Answer& answer) const { return answer.dueAt <= _clock.Uptime(); }
  /// The port that the clients reach; a listener tells it.
  void SetPort(int port) { _port = port; }

  /// The server's time runs with the clock, from wherever it was last set.
  DateTime Now() const;
  void SetNow(DateTime now) { _clockOffset = now - _clock.Now(); }

  void AddFault(Fault fault) { _faults.push_back(std::move(fault)); }
  void ClearFaults() { _faults.clear(); }
  /// Hears of each request in time to add a fault for it, and of each arena event before it goes out, as
  /// "socket:" and the event's name (`SOCKET_EVENT`).
  std::function<void(const std::string& path)> onRequest;
  /// Every request so far, those for files included.
  const std::vector<Request>& Requests() const { return _requests; }

  /// The account that called last. Before any has, it is the one that the first device will get.
  const Account& Player();
  /// Changes that account as a route would.
  void ChangePlayer(const std::function<void(Call&)>& change);
  const Master& Tables() const { return _master; }
  /// The arena's Socket.IO sessions. Their handshake comes through `Handle`.
  SocketHub& Sockets() { return _sockets; }
  /// Lets the arena's battles go on with the clock: what happens in them reaches the sessions that follow them. The
  /// carriers of the sessions call it as often as they look for frames.
  void TickArena();

 private:
  Fault TakeFault(const std::string& path);
  void ReadForm(Request& request, const std::string& body) const;
  HttpResponse ServeApi(Request& request, const HttpRequest& http, const Fault& fault);
  HttpResponse Encode(Json reply, const Request& request, const Fault& fault) const;
  Call RunForPlayer(const Request& request, const std::function<void(Call&)>& route);
  Json RunRoute(const Request& request, const HttpHeaders& headers);
  std::string AuthenticateDevice(const HttpHeaders& headers) const;
  void CheckSignature(const Request& request, int userId) const;
  int LogIn(const std::string& deviceId);
  void RunSocketEvent(const std::string& sessionId, const std::string& name, const Json& args);
  void AnswerSocket(const std::string& sessionId, const std::string& name, Json args);
  void LeaveArena(const std::string& sessionId);
  /// Drops the connections that faults have cut, once nobody walks the sessions.
  void DropCutSessions();
  int CreateAccount();

  Options _options;
  const Clock& _clock;
  TimeSpan _clockOffset;
  Settings _keys;
  Master _master;
  AccountStore _accounts;
  RandomSource _random;
  std::vector<Fault> _faults;
  std::vector<Request> _requests;
  int _playerId = 0;
  int _port = 8080;
  SocketHub _sockets;
  /// The sessions that follow a battle: whose they are, and when their battle next has news.
  struct Follower {
    int userId = 0;
    DateTime dueAt;
  };
  std::map<std::string, Follower> _followers;
  /// Who joined a battle last.
  int _arenaPlayer = 0;
  std::vector<std::string> _cutSessions;
  /// Arena answers held back by a stalling fault, and when each is due.
  struct HeldAnswer {
    TimeSpan dueAt;
    std::string sessionId;
    std::string name;
    Json args;
  };
  std::vector<HeldAnswer> _heldAnswers;
};

}  // namespace VL::Sandbox
