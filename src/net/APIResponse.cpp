/*
 * Decodes an HTTP reply into a status, an error code, messages, the server's time and the reply
 * map. The constructor runs Decode, which gets the map from ReadBody and then reads the single
 * fields out of it. A std::exception at either stage ends in the status SYSTEM_ERROR, so callers
 * look at the status and need no try block. ToLogText masks a copy, so the map itself keeps its
 * values.
 */
#include "net/APIResponse.h"

#include <algorithm>
#include <stdexcept>

#include "base/BugFix.h"
#include "base/DataSerializer.h"
#include "base/DictionaryExtension.h"
#include "base/Log.h"
#include "base/Strings.h"

namespace VL {
namespace {

constexpr int FIRST_HTTP_ERROR = 400;

Json ReadBody(const HttpResponse& http) {
  const std::optional<std::string> type = FindHeader(http.headers, "Content-Type");
  if (http.status == 0 || !type) throw std::runtime_error("no reply");
  std::optional<Json> map = *type == "application/octet-stream"
                                ? DataSerializer::Deserialize(BugFix::Instance().getErr(http.body))
                                : DataSerializer::Deserialize(http.body);
  if (!map) {
    LogError("receive paramater is null.");
    throw std::runtime_error("the reply holds no map");
  }
  return std::move(*map);
}

bool IsSecret(std::string_view key) {
  constexpr std::string_view SECRETS[] = {"migration_id", "password", "receipt", "uuid", "device_id"};
  // Matches a part of the key, so "old_password" is hidden as well as "password".
  return std::ranges::any_of(SECRETS, [&](std::string_view secret) { return Strings::Contains(key, secret); });
}

void HideSecrets(Json& value) {
  if (!value.is_structured()) return;
  for (auto entry = value.begin(); entry != value.end(); ++entry) {
    // The key is asked for in objects alone, since list entries have none. A secret that is itself
    // a map or list is replaced whole, and the recursion then stops at the text.
    if (value.is_object() && IsSecret(entry.key())) *entry = "***";
    HideSecrets(*entry);
  }
}

}  // namespace

APIResponse::APIResponse(const HttpResponse& http) {
  try {
    Decode(http);
  } catch (const std::exception&) {
    // Fields filled before the throw keep their values: an error page that is a JSON map still
    // leaves that map in param.
    status = ResponseStatus::SYSTEM_ERROR;
  }
}

void APIResponse::Decode(const HttpResponse& http) {
  param = ReadBody(http);
  // An error page of a proxy may well be JSON, but it is no answer of the game server.
  if (http.status >= FIRST_HTTP_ERROR && IsEmpty(param, "res_status")) throw std::runtime_error("an HTTP error");

  status = ResponseStatus{SafeLoad<int>(param, "res_status")};
  // Without this key errorCode stays -1, which tells a missing code from a code of 0.
  if (param.contains("err_code")) errorCode = GetObject<int>(param, "err_code");
  errorMessage = GetObject<std::string>(param, "err_msg");
  debugMessage = GetObject<std::string>(param, "debug");
  serverTime = GetDateTimeNull(param, "now");
}

std::string APIResponse::ToLogText() const {
  Json shown = param;
  HideSecrets(shown);
  return DataSerializer::Serialize(shown);
}

}  // namespace VL
