#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/http/HttpMessage.h"

namespace VL {

/// One request on its way. The sender polls it once a frame; letting go of it cancels it.
class HttpTransfer {
 public:
  explicit HttpTransfer(HttpRequest request) : _request(std::move(request)) {}

  const HttpRequest& Request() const { return _request; }
  /// What has arrived so far; whole once the transfer is done.
  const HttpResponse& Response() const { return _response; }

  bool IsDone() const { return _isDone; }
  /// True after a broken connection or a status of 300 and above.
  bool HasError() const { return !_error.empty(); }
  const std::string& Error() const { return _error; }
  bool WasCertificateRefused() const { return _wasCertificateRefused; }

  /// The share of the body received, 0 to 1. It stays 0 until the end when the server names no length.
  float Progress() const;
  std::int64_t ReceivedSize() const { return _receivedSize; }
  /// The Content-Length of the reply, once known.
  std::optional<std::int64_t> AnnouncedSize() const { return _announcedSize; }
  /// Whether the reply showed where its body ends, by a length or by its own framing (chunks, or the streams of
  /// HTTP/2). Without that, a connection that was cut cannot be told from a whole body.
  bool HasKnownEnd() const { return _announcedSize.has_value() || _wasEndFramed; }

  /// Moves out the body received so far, for a reader that streams it somewhere else.
  std::string TakeBody();

  // The transport's side: the head, any number of body pieces, then Finish or Fail.
  void ReceiveHead(int status, HttpHeaders headers);
  void ReceiveBody(std::string_view bytes);
  /// `wasEndFramed` when the transfer's framing, though no length was given, marked the end of the body.
  void Finish(bool wasEndFramed = false);
  void Fail(std::string error, bool wasCertificateRefused = false);
  /// All of a reply in one go; announces its length when the headers do not.
  void Complete(HttpResponse response);

 private:
  HttpRequest _request;
  HttpResponse _response;
  std::string _error;
  std::optional<std::int64_t> _announcedSize;
  std::int64_t _receivedSize = 0;
  bool _isDone = false;
  bool _wasCertificateRefused = false;
  bool _wasEndFramed = false;
};

}  // namespace VL
