#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Faults.h"

namespace VL::Drive {

/// The engine's fault reports during a journey, and which of them the script has said are in order.
class FaultLedger {
 public:
  FaultLedger();

  /// From now on, faults that contain `part` pass.
  void Allow(std::string part) { _allowed.push_back(std::move(part)); }
  /// The same, and one must have come by the end.
  void Expect(std::string part);
  bool HasSeen(std::string_view part) const;

  void FailIfUnexpected();
  /// The unexpected ones that have not been reported yet, a line for each.
  std::string TakeUnexpected();
  void FailIfAnyIsMissing() const;

 private:
  void Record(const std::string& fault);

  std::vector<std::string> _allowed;
  std::vector<std::string> _missing;
  std::vector<std::string> _seen;
  std::vector<std::string> _unexpected;
  Faults::Watcher _watcher;
};

}  // namespace VL::Drive
