/*
 * Sorts the engine's faults as they are reported. The watcher hands each one to Record, which
 * checks it against the lists that Allow and Expect fill, and the two FailIf methods turn what is
 * left into a Failure.
 */
#include "tools/drive/FaultLedger.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <utility>

#include "tools/drive/Script.h"

namespace VL::Drive {

// The watcher is the last member, so the lists that Record uses are built before it and destroyed
// after it.
FaultLedger::FaultLedger() : _watcher([this](const std::string& fault) { Record(fault); }) {}

void FaultLedger::Expect(std::string part) {
  Allow(part);
  _missing.push_back(std::move(part));
}

bool FaultLedger::HasSeen(std::string_view part) const {
  return std::ranges::any_of(_seen, [&](const std::string& fault) { return fault.find(part) != std::string::npos; });
}

void FaultLedger::Record(const std::string& fault) {
  const auto isPartOfIt = [&](const std::string& part) { return fault.find(part) != std::string::npos; };
  // Comes before the test for repeats, so that a repeated fault can still meet a later Expect.
  std::erase_if(_missing, isPartOfIt);
  if (std::ranges::count(_seen, fault) > 0) return;
  _seen.push_back(fault);
  if (std::ranges::none_of(_allowed, isPartOfIt)) _unexpected.push_back(fault);
}

void FaultLedger::FailIfUnexpected() {
  if (!_unexpected.empty()) throw Failure("the engine reported" + TakeUnexpected());
}

std::string FaultLedger::TakeUnexpected() {
  std::string lines;
  // The exchange empties the list, so a fault is handed out once. Its repeats stay silent too,
  // since _seen keeps it.
  for (const std::string& fault : std::exchange(_unexpected, {})) lines += "\n  fault: " + fault;
  return lines;
}

void FaultLedger::FailIfAnyIsMissing() const {
  if (!_missing.empty()) throw Failure(fmt::format("an expected fault never came: {}", fmt::join(_missing, ", ")));
}

}  // namespace VL::Drive
