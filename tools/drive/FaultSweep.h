#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "sandbox/server/Fault.h"

namespace VL::Drive {

class Session;

/// Plays a journey, and at its first request for each of some endpoints tries every kind of fault, each in a forked
/// copy of the process. After a fault the game must not crash or hang, announce a success, or keep a change that the
/// server has not made. An "endpoint" may also be an event that the arena's server sends ("socket:round_end"), which
/// is dropped with its connection, sent with garbage, refused, or sent without each of its keys, and with a value of
/// the wrong kind under each, in turn; the battle screen must then still take the player's skills.
class FaultSweep {
 public:
  FaultSweep(Session& session, const std::vector<std::string>& endpoints);

  /// What went wrong, if anything did.
  std::optional<std::string> Run(const std::filesystem::path& journey);

 private:
  /// How a forked copy ends. In the copy itself, `Try` gives `IN_COPY` at once.
  enum Outcome { SURVIVED = 0, FAILED = 1, NO_SUCH_KEY = 3, IN_COPY };

  void Sweep(const std::string& path);
  Outcome Try(const std::string& path, const std::string& name, Sandbox::Fault fault);
  [[noreturn]] void Judge();
  void AwaitOutcome();
  void RequireNothingGained(int noticesBefore) const;
  void RequireBattleTakesInput() const;
  void RequireWayOn();

  Session& _session;
  std::set<std::string> _unswept;
  int _failures = 0;

  // In a copy.
  std::string _trial;
  bool _routeRuns = false;
  bool _hasLostKey = false;
  bool _isSocketEvent = false;
  std::string _storeBefore;
};

}  // namespace VL::Drive
