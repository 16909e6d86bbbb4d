#pragma once

#include <memory>
#include <string>

#include "base/Singleton.h"
#include "engine/http/HttpTransport.h"

namespace VL {

/// The game's way onto the network:
///
///     const auto transfer = Http::Inst().Get(url);
///     while (!transfer->IsDone()) co_await NextFrame();
///
/// There is no time-out here; each sender decides how long a transfer may stall.
class Http : public Singleton<Http> {
 public:
  explicit Http(HttpTransport& transport) : _transport(transport) {}

  [[nodiscard]] std::shared_ptr<HttpTransfer> Get(std::string url, HttpHeaders headers = {});
  [[nodiscard]] std::shared_ptr<HttpTransfer> Post(std::string url, std::string body, HttpHeaders headers = {});

  /// Called once a frame, before the game's logic.
  void Update() { _transport.Update(); }

 private:
  std::shared_ptr<HttpTransfer> Send(HttpRequest request);

  HttpTransport& _transport;
};

}  // namespace VL
