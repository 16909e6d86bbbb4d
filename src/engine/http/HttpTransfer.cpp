#include "engine/http/HttpTransfer.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <utility>

namespace VL {
namespace {

// The transport follows the redirects that it may take, so a reply of the redirect class that is left at the end led
// nowhere: it carries no file, whatever page it brings.
constexpr int FIRST_ERROR_STATUS = 300;

std::optional<std::int64_t> ContentLength(const HttpHeaders& headers) {
  const auto text = FindHeader(headers, "Content-Length");
  if (!text) return std::nullopt;
  std::int64_t length = 0;
  if (std::from_chars(text->data(), text->data() + text->size(), length).ec != std::errc{}) return std::nullopt;
  return length;
}

}  // namespace

float HttpTransfer::Progress() const {
  if (_isDone) return 1;
  if (_announcedSize.value_or(0) <= 0) return 0;
  return std::min(1.0f, static_cast<float>(_receivedSize) / static_cast<float>(*_announcedSize));
}

std::string HttpTransfer::TakeBody() { return std::exchange(_response.body, {}); }

void HttpTransfer::ReceiveHead(int status, HttpHeaders headers) {
  _announcedSize = ContentLength(headers);
  _response.status = status;
  _response.headers = std::move(headers);
}

void HttpTransfer::ReceiveBody(std::string_view bytes) {
  _response.body += bytes;
  _receivedSize += std::ssize(bytes);
}

void HttpTransfer::Finish(bool wasEndFramed) {
  _isDone = true;
  _wasEndFramed = wasEndFramed;
  if (_response.status >= FIRST_ERROR_STATUS) _error = fmt::format("HTTP status {}", _response.status);
}

void HttpTransfer::Fail(std::string error, bool wasCertificateRefused) {
  _wasCertificateRefused = wasCertificateRefused;
  _isDone = true;
  _error = error.empty() ? "transfer failed" : std::move(error);
}

void HttpTransfer::Complete(HttpResponse response) {
  ReceiveHead(response.status, std::move(response.headers));
  if (!_announcedSize) _announcedSize = std::ssize(response.body);
  ReceiveBody(response.body);
  Finish();
}

}  // namespace VL
