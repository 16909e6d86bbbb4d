#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/http/HttpTransport.h"

namespace VL {

/// Holds every transfer until the test answers it.
class ScriptedTransport : public HttpTransport {
 public:
  void Begin(const std::shared_ptr<HttpTransfer>& transfer) override {
    urls.push_back(transfer->Request().url);
    _transfers.push_back(transfer);
  }
  void Update() override {}

  /// Those that are neither answered nor cancelled, oldest first.
  std::vector<std::shared_ptr<HttpTransfer>> Open() const {
    std::vector<std::shared_ptr<HttpTransfer>> open;
    for (const auto& each : _transfers) {
      if (const auto transfer = each.lock(); transfer && !transfer->IsDone()) open.push_back(transfer);
    }
    return open;
  }
  void Answer(std::string body, int status = 200) { Open().at(0)->Complete({status, {}, std::move(body)}); }

  std::vector<std::string> urls;

 private:
  std::vector<std::weak_ptr<HttpTransfer>> _transfers;
};

}  // namespace VL
