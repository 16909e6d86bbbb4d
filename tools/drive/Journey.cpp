/*
 * Runs a script line by line and turns an exception from a step into a report. Play checks the
 * fault ledger after the steps and again at the end, and on failure adds the evidence that
 * LeaveEvidence has saved.
 */
#include "tools/drive/Journey.h"

#include <fmt/format.h>

#include "base/Files.h"
#include "engine/scene/Stage.h"
#include "tools/drive/Sight.h"
#include "tools/drive/Steps.h"

namespace VL::Drive {
std::string LeaveEvidence(Session& session, const std::string& name) {
  // Without a running game the report goes out with no evidence.
  if (!session.IsRunning()) return "";
  const std::filesystem::path tree = session.GetOptions().out / (name + ".txt");
  Files::Write(tree, DescribeTree(Stage::Inst().Root()));
  return fmt::format("\n  see {} and {}", session.Shoot(name).string(), tree.string());
}

std::optional<std::string> Play(const std::filesystem::path& file, Session& session) {
  const Options& options = session.GetOptions();
  // Otherwise files from an earlier run could pass for this one's.
  for (const char* stale : {"failure.png", "failure.txt"}) Files::Remove(options.out / stale);

  std::string where = file.string();
  // Only std::exception is caught, so the AllSwept that FaultSweep throws passes through and ends
  // the journey.
  try {
    for (const Line& line : ReadScript(file, SourceFolder() / "tests" / "journeys")) {
      where = fmt::format("{}: {}", line.place, line.text);
      if (options.isVerbose) fmt::print(stderr, "{:7.2f}  {}\n", session.Time().Uptime().TotalSeconds(), line.text);
      Words words(line.words);
      RunStep(session, words);
      // With keepsGoing the faults pile up until the check after the loop.
      if (!options.keepsGoing) session.Reports().FailIfUnexpected();
    }
    where = file.string() + ": at its end";
    session.Reports().FailIfUnexpected();
    session.Reports().FailIfAnyIsMissing();
    return std::nullopt;
  } catch (const std::exception& error) {
    // Taken before TakeUnexpected, so that faults reported meanwhile still get into the report.
    const std::string evidence = LeaveEvidence(session, "failure");
    return fmt::format("{}\n  {}{}{}", where, error.what(), session.Reports().TakeUnexpected(), evidence);
  }
}

}  // namespace VL::Drive
