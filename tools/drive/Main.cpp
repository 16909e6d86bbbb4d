/*
 * Reads the command line, sets up one session and either plays the journey in it or sweeps it for
 * faults. Both ways give an optional failure text, which decides the printed verdict and the exit
 * code.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "base/Files.h"
#include "base/Program.h"
#include "tools/drive/FaultSweep.h"
#include "tools/drive/Journey.h"

int main(int argc, char** argv) {
  std::filesystem::path file;
  VL::Drive::Options options;
  std::vector<std::string> swept;

  CLI::App app("Plays Solvantide from a script, without a display, against a fresh sandbox. See docs/journeys.md.",
               "solvantide-drive");
  app.add_option("journey", file, "A .play file")->required()->check(CLI::ExistingFile);
  app.add_option("--out", options.out, "Where screenshots go; by default shots/<journey> in the build folder");
  app.add_option("--seed", options.seed, "For the game, the sandbox and the monkey");
  app.add_flag("--sockets", options.usesSockets, "Sends requests through libcurl and loopback");
  app.add_flag("--window", options.showsWindow, "Also plays in a real window, in real time");
  app.add_flag("-k,--keep-going", options.keepsGoing, "Plays on after a fault, and fails at the end");
  app.add_flag("-v,--verbose", options.isVerbose, "Prints each step with the game's time");
  // Naming even one endpoint switches from a plain run to a sweep. The parser refuses it together
  // with `--window`.
  app.add_option("--sweep", swept, "Tries every fault on the first request for each of these endpoints")
      ->excludes("--window");

  return VL::RunProgram(app, argc, argv, [&] {
    // Done in the callback, because the journey's name is needed: login.play goes to shots/login.
    // It must come before the options are moved into the session, after which they are no longer
    // to be read.
    if (options.out.empty()) options.out = VL::Files::InstallFolder() / "shots" / file.stem();
    VL::Drive::Session session(std::move(options));
    const std::optional<std::string> failure =
        swept.empty() ? VL::Drive::Play(file, session) : VL::Drive::FaultSweep(session, swept).Run(file);
    fmt::print("{} {}\n", failure ? "FAILED" : "passed", failure.value_or(file.string()));
    // A nonzero code lets a calling script or test runner notice the failure.
    return failure ? 1 : 0;
  });
}

// The message bus library keeps a buffer from its first connection until the process ends. Only the system's
// libraries are named here, so that a leak of our own still fails a journey.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
// LeakSanitizer finds this hook by its name, hence the C linkage. The option keeps it from listing
// the suppressions that matched.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
