// The API's protocol: the form, who sent it, the route, the reply.

#include <algorithm>
#include <stdexcept>

#include "base/BugFix.h"
#include "base/Digest.h"
#include "base/Encryptor.h"
#include "base/Faults.h"
#include "base/Strings.h"
#include "sandbox/server/Recovery.h"
#include "sandbox/server/Routes.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/StoreTables.h"

namespace VL::Sandbox {
namespace {

/// A request that never reaches a route.
struct Rejection : std::runtime_error {
  // Being a std::runtime_error, it lands in ServeApi's general handler, which recognizes it by a
  // dynamic_cast and uses its HTTP status.
  Rejection(int status, const char* reason) : std::runtime_error(reason), httpStatus(status) {}
  int httpStatus;
};

// Encode keeps this res_status, because its emplace does not overwrite one that is there.
Json ErrorReply(const Refusal& refusal) {
  return {{"res_status", refusal.status}, {"err_code", refusal.code}, {"err_msg", refusal.message}};
}

/// The client sends these before it has loaded the player, when it knows no user id or still an earlier one.
bool ComesBeforeLoad(const std::string& path) {
  constexpr std::string_view PREFIXES[] = {"/common_api/dcheck", "/user/login", "/load", "/migration/"};
  return std::ranges::any_of(PREFIXES, [&](std::string_view prefix) { return path.starts_with(prefix); });
}

/// The arena's channel lookup goes around the API's queue, so it carries no signature; it only names a server.
bool IsUnsigned(const std::string& path) { return path == "/common_api/get_gvg_channel"; }

// For user 7, family F, now N and r R, the hashed text is "7__F_N_R". A path without a second
// piece makes at() throw.
bool IsSignedBy(const Request& request, int userId) {
  const std::string family = Strings::Split(request.path, "/").at(1);
  return request.Text("t") ==
         Digest::Sha256(fmt::format("{}__{}_{}_{}", userId, family, request.Text("now"), request.Text("r")));
}

}  // namespace

// Turns each outcome, failures included, into a reply through Encode, so that a fault's patch and
// tamper reach error replies too. A refusal keeps HTTP status 200, a Rejection brings its own, and
// other exceptions give 500.
HttpResponse Server::ServeApi(Request& request, const HttpRequest& http, const Fault& fault) {
  try {
    ReadForm(request, http.body);
    // Checked after ReadForm, which finds out whether the reply must be encrypted, and before the
    // route, which therefore does not run.
    if (fault.resStatus || fault.errCode) {
      Refuse(fault.errMsg, ResponseStatus{fault.resStatus.value_or(0)}, fault.errCode.value_or(0));
    }
    return Encode(RunRoute(request, http.headers), request, fault);
  } catch (const Refusal& refusal) {
    return Encode(ErrorReply(refusal), request, fault);
  } catch (const std::exception& error) {
    Faults::Report(fmt::format("sandbox: {}: {}", error.what(), request.path));
    const Json reply = {{"res_status", ResponseStatus::SYSTEM_ERROR}, {"debug", error.what()}};
    HttpResponse response = Encode(reply, request, fault);
    const auto* rejection = dynamic_cast<const Rejection*>(&error);
    response.status = rejection ? rejection->httpStatus : 500;
    return response;
  }
}

void Server::ReadForm(Request& request, const std::string& body) const {
  for (const std::string& pair : Strings::Split(body, "&")) {
    const size_t equals = pair.find('=');
    if (equals == std::string::npos) continue;
    // Pairs are split before unescaping, so escaped separators stay in the values. Only the first
    // equals sign divides: "a=b=c" gives a the value "b=c".
    request.fields[Strings::UnescapeUrl(pair.substr(0, equals))] = Strings::UnescapeUrl(pair.substr(equals + 1));
  }
  if (!request.Has("data")) return;

  const Json secret = Json::parse(BugFix(_keys.bodyKey, _keys.bodyIv).getErr(request.Text("data")));
  request.fields.erase("data");
  // Decrypted fields replace plain ones of the same name. Their values must be JSON strings; a
  // number makes get throw.
  for (const auto& [name, value] : secret.items()) request.fields[name] = value.get<std::string>();
  // Set last, so a form that cannot be decrypted or parsed gets its error reply in plain JSON.
  request.isEncrypted = true;
}

HttpResponse Server::Encode(Json reply, const Request& request, const Fault& fault) const {
  reply.emplace("res_status", ResponseStatus::SUCCESS);
  reply["now"] = Now().ToString();
  // The patch comes after the standard fields, so it can replace them, or remove them with null.
  // The tamper function then sees the patched reply.
  reply.merge_patch(fault.patch);
  if (fault.tamper) fault.tamper(reply);
  // Invalid UTF-8 is replaced instead of making dump throw.
  const std::string text = reply.dump(-1, ' ', false, Json::error_handler_t::replace);
  if (!request.isEncrypted) return {200, {{"Content-Type", "application/json"}}, text};
  return {200, {{"Content-Type", "application/octet-stream"}}, BugFix(_keys.bodyKey, _keys.bodyIv).setErr(text)};
}

Json Server::RunRoute(const Request& request, const HttpHeaders& headers) {
  const Route route = Routes::Find(request.path);
  if (!route) throw Rejection(404, "unknown endpoint");
  const std::string deviceId = AuthenticateDevice(headers);
  // Checked before LogIn, so a rejected request neither creates an account nor binds the device.
  // The owner is 0 for a device not seen before.
  CheckSignature(request, _accounts.OwnerOf(deviceId));
  _playerId = LogIn(deviceId);

  Call call = RunForPlayer(request, route);
  // A route can move the device to another account by changing deviceOwner; later requests from
  // the device then go there.
  if (call.deviceOwner != _playerId) {
    _playerId = call.deviceOwner;
    _accounts.SetOwner(deviceId, _playerId);
  }
  return std::move(call.reply);
}

void Server::ChangePlayer(const std::function<void(Call&)>& change) { RunForPlayer({}, change); }

// Runs a route on a copy of the current player's account, adds the changed tables to the reply and
// saves the copy. If the route throws, the save is not reached and the changes to the copy are
// lost.
Call Server::RunForPlayer(const Request& request, const std::function<void(Call&)>& route) {
  const DateTime now = Now();
  Account before = Player();
  // Recovery is applied to the base of the comparison too, so it does not count as a change by
  // itself. Unsaved, it is worked out again from the stored account next time.
  RecoverPoints(before.Status(), now);
  Call call{request, _master, _accounts.All(), _random, now, before, _playerId};
  call.port = _port;
  route(call);
  RecoverPoints(call.account.Status(), now);

  for (const std::string& key : call.included) call.reply[key] = std::as_const(call.account).Table(key);
  StoreTables::AddChanges(call.reply, before, call.account);
  // Comes last, so that a withheld key is missing even if it was included or has changed.
  for (const std::string& key : call.withheld) call.reply.erase(key);
  if (call.account != before) _accounts.Save(call.account);
  return call;
}

std::string Server::AuthenticateDevice(const HttpHeaders& headers) const {
  const std::string deviceId = FindHeader(headers, "X-App-Id-1").value_or("");
  if (deviceId.empty() ||
      FindHeader(headers, "X-App-Id-2") != Encryptor::Encrypt(_keys.stringKey, _keys.stringIv, deviceId)) {
    // The second header must be the cipher text of the first under the string key. A missing one
    // compares unequal and is rejected as well.
    throw Rejection(403, "wrong device headers");
  }
  return deviceId;
}

void Server::CheckSignature(const Request& request, int userId) const {
  if (IsUnsigned(request.path) || (userId != 0 && IsSignedBy(request, userId))) return;
  const auto hasSigned = [&](const auto& account) { return IsSignedBy(request, account.first); };
  // Before loading, a request may have no signature or one that fits any stored account, as the
  // client may still use an earlier id. A signature that fits none is rejected.
  if (ComesBeforeLoad(request.path) && (request.Text("t").empty() || std::ranges::any_of(_accounts.All(), hasSigned))) {
    return;
  }
  throw Rejection(403, "wrong signature");
}

}  // namespace VL::Sandbox
