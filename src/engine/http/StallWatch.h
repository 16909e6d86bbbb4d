#pragma once

#include <cstdint>

namespace VL {

class HttpTransfer;

/// Tells when a transfer has gone without a sign of life for too long. It counts from when it is made.
class StallWatch {
 public:
  explicit StallWatch(double limitSeconds = 10);

  /// Ask once a frame.
  bool HasStalled(const HttpTransfer& transfer);

 private:
  double _limitSeconds;
  double _lastSignOfLife;
  std::int64_t _receivedSize = 0;
};

}  // namespace VL
