/*
 * Takes an HTTP request through fault injection, then to the socket handshake, a file or the API,
 * and gives back an answer with the time at which it may leave. The constructor loads the keys and
 * tables and ties the socket hub's callbacks to the server. Requests, faults, accounts and the
 * current player are shared state without a lock here. The current player, _playerId, decides
 * whose account the routes and arena events work on, so it must be set before they run.
 */
#include "sandbox/server/Server.h"

#include <algorithm>
#include <random>

#include "base/Files.h"
#include "base/Strings.h"
#include "sandbox/server/JsonFile.h"
#include "sandbox/server/Recovery.h"
#include "sandbox/server/RelativeTime.h"
#include "sandbox/server/StartingAccount.h"
#include "sandbox/server/StaticFiles.h"

namespace VL::Sandbox {
namespace {

constexpr char HOST[] = "127.0.0.1";
constexpr char SOCKET_HANDSHAKE[] = "/socket.io/1/";

std::string NewKey(size_t length) {
  constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::random_device entropy;
  std::string key(length, ' ');
  // The alphabet has 64 letters, which divides the range of the 32-bit draws evenly, so the
  // remainder favours none.
  for (char& letter : key) letter = ALPHABET[entropy() % ALPHABET.size()];
  return key;
}

/// The client names its cached files with the string cipher, so the keys must stay the same from run to run.
Settings LoadKeys(const std::filesystem::path& file) {
  // Keys are made only when the file is absent, then read back like stored ones. A file that lacks
  // one of them makes at() throw below.
  if (!Files::Exists(file)) {
    WriteJsonFile(file, {{"bodyKey", NewKey(32)},
                         {"bodyIv", NewKey(16)},
                         {"stringKey", NewKey(32)},
                         {"stringIv", NewKey(32)},
                         {"bannerKey", NewKey(32)},
                         {"bannerIv", NewKey(32)}});
  }
  const Json stored = ReadJsonFile(file);
  Settings keys;
  keys.bodyKey = stored.at("bodyKey");
  keys.bodyIv = stored.at("bodyIv");
  keys.stringKey = stored.at("stringKey");
  keys.stringIv = stored.at("stringIv");
  keys.bannerKey = stored.at("bannerKey");
  keys.bannerIv = stored.at("bannerIv");
  return keys;
}

std::string PathOf(std::string_view url) {
  constexpr std::string_view AFTER_SCHEME = "://";
  if (!url.starts_with('/')) {
    url.remove_prefix(std::min(url.find('/', url.find(AFTER_SCHEME) + AFTER_SCHEME.size()), url.size()));
  }
  // The query is cut off before unescaping, so an escaped question mark stays part of the path.
  return Strings::UnescapeUrl(url.substr(0, url.find('?')));
}

bool Covers(std::string_view pattern, std::string_view path) {
  return pattern.ends_with('*') ? path.starts_with(pattern.substr(0, pattern.size() - 1)) : path == pattern;
}

}  // namespace

Server::Server(Options options, const Clock& clock)
    : _options(std::move(options)),
      _clock(clock),
      _keys(LoadKeys(_options.state / "keys.json")),
      _master(_options.content),
      _accounts(_options.state),
      _random(_options.seed) {
  // Both callbacks hold this, so the server must stay at one address while the hub can call them.
  _sockets.onEvent = [this](const std::string& sessionId, const std::string& name, const Json& args) {
    RunSocketEvent(sessionId, name, args);
  };
  _sockets.onLeave = [this](const std::string& sessionId) { LeaveArena(sessionId); };
}

Settings Server::ClientSettings(int port) const {
  const std::string base = fmt::format("http://{}:{}/", HOST, port);
  // Starts from the server's own keys, because both sides must encrypt and decrypt with the same
  // ones.
  Settings settings = _keys;
  settings.startDomain = HOST;
  settings.urlPort = std::to_string(port);
  settings.masterRel = base + "master/";
  settings.dataRel = base + "data/";
  settings.imageRel = base + "image/";
  settings.supportMail = "support@example.com";
  settings.socialUrl = "https://example.com/solvantide";
  settings.packageId = "com.example.solvantide";
  return settings;
}

Server::Answer Server::Handle(const HttpRequest& http) {
  // This reference points into _requests, so nothing may add another request before Handle
  // returns.
  Request& request = _requests.emplace_back(Request{.path = PathOf(http.url)});
  if (onRequest) onRequest(request.path);
  const Fault fault = TakeFault(request.path);
  Answer answer{.dueAt = _clock.Uptime() + fault.stall};
  // Cut here, the request has changed no account. A fault with cutsReply acts only at the end,
  // when the route has run and its changes are stored.
  if (fault.cutsRequest) return answer;

  HttpResponse response;
  if (fault.body) {
    response = {.status = 200, .headers = {{"Content-Type", "application/json"}}, .body = *fault.body};
  } else if (http.method == HttpMethod::GET && request.path == SOCKET_HANDSHAKE) {
    response = {.status = 200, .headers = {{"Content-Type", "text/plain"}}, .body = _sockets.Handshake()};
  } else if (http.method == HttpMethod::GET) {
    response = ServeFile(_options.content, request.path, http.headers);
  } else {
    response = ServeApi(request, http, fault);
  }
  response.status = fault.httpStatus.value_or(response.status);
  response.headers.emplace_back("Content-Length", std::to_string(response.body.size()));
  if (!fault.cutsReply) answer.response = std::move(response);
  return answer;
}

// Replies carry whole seconds, and what is stored must agree with them.
DateTime Server::Now() const { return DateTime::FromUnixSeconds((_clock.Now() + _clockOffset).ToUnixSeconds()); }

const Account& Server::Player() {
  // Zero means that nobody has called yet. The account with the lowest id then stands in, or a new
  // one when there is none.
  if (_playerId == 0) _playerId = _accounts.All().empty() ? CreateAccount() : _accounts.All().begin()->first;
  return _accounts.All().at(_playerId);
}

Fault Server::TakeFault(const std::string& path) {
  const auto found = std::ranges::find_if(_faults, [&](const Fault& fault) { return Covers(fault.path, path); });
  if (found == _faults.end()) return {};
  // Copied first, because the erase below destroys the entry. The earliest added fault that covers
  // the path wins; one with times 2 is used twice, going to 1 and then to 0, where it is removed.
  const Fault fault = *found;
  if (found->times != Fault::ALWAYS && --found->times <= 0) _faults.erase(found);
  return fault;
}

int Server::LogIn(const std::string& deviceId) {
  if (const int owner = _accounts.OwnerOf(deviceId)) return owner;
  // A new device takes over the current account if that has no device yet, such as one that Player
  // created before any login. Otherwise it gets an account of its own.
  const int userId = _playerId != 0 && !_accounts.HasDevice(_playerId) ? _playerId : CreateAccount();
  _accounts.SetOwner(deviceId, userId);
  return userId;
}

int Server::CreateAccount() {
  Json start = ReadJsonFile(_options.content / "sandbox" / "accounts" / (_options.account + ".json"));
  // Dates in the template are resolved against the server's time before the account is built from
  // it.
  ResolveDates(start, Now());
  const Request none;
  Call call{none, _master, _accounts.All(), _random, Now(), Account(start)};
  ExpandStartingAccount(call);
  RecoverPoints(call.account.Status(), call.now);
  return _accounts.Create(std::move(call.account));
}

}  // namespace VL::Sandbox
