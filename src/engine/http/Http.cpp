/*
 * Wraps each request in a transfer shared between the caller and the transport.
 */
#include "engine/http/Http.h"

namespace VL {

std::shared_ptr<HttpTransfer> Http::Get(std::string url, HttpHeaders headers) {
  return Send({HttpMethod::GET, std::move(url), std::move(headers)});
}

std::shared_ptr<HttpTransfer> Http::Post(std::string url, std::string body, HttpHeaders headers) {
  return Send({HttpMethod::POST, std::move(url), std::move(headers), std::move(body)});
}

std::shared_ptr<HttpTransfer> Http::Send(HttpRequest request) {
  auto transfer = std::make_shared<HttpTransfer>(std::move(request));
  // CurlTransport holds the transfer weakly, so the caller must keep the returned pointer or the
  // transfer is dropped.
  _transport.Begin(transfer);
  return transfer;
}

}  // namespace VL
