#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/http/HttpTransport.h"

namespace VL {

/// HTTP and HTTPS over real sockets. Certificates are checked against the system's store.
class CurlTransport : public HttpTransport {
 public:
  CurlTransport();
  ~CurlTransport() override;
  CurlTransport(const CurlTransport&) = delete;
  CurlTransport& operator=(const CurlTransport&) = delete;

  void Begin(const std::shared_ptr<HttpTransfer>& transfer) override;
  void Update() override;

  /// Whether a transfer is still under way.
  bool IsBusy() const { return !_jobs.empty(); }
  /// Blocks until a socket has news or the time is up, for a caller whose frames take no real time.
  void WaitForActivity(int milliseconds);
  /// Trusts only the authorities in this file from now on, in place of the system's: for a test that runs a server of
  /// its own. The game never calls it.
  void TrustOnly(std::string authorityFile) { _authorityFile = std::move(authorityFile); }

 private:
  class Job;

  void* _multi;
  std::string _authorityFile;
  std::vector<std::unique_ptr<Job>> _jobs;
};

}  // namespace VL
