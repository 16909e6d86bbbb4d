#pragma once

#include <optional>
#include <string>

#include "base/DateTime.h"
#include "base/Json.h"
#include "engine/http/HttpMessage.h"
#include "net/ResponseStatus.h"

namespace VL {

/// A decoded reply. Whatever cannot be decoded has the status SYSTEM_ERROR.
struct APIResponse {
  explicit APIResponse(const HttpResponse& http);

  /// The reply map as text, without the transfer ids, passwords, receipts and device ids in it.
  std::string ToLogText() const;

  ResponseStatus status = ResponseStatus::SUCCESS;
  int errorCode = -1;
  std::string errorMessage;
  std::string debugMessage;
  std::optional<DateTime> serverTime;
  Json param = Json::object();

 private:
  void Decode(const HttpResponse& http);
};

}  // namespace VL
