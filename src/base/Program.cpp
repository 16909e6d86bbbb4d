/*
 * Parses the arguments first and runs `body` only if that succeeds, turning exceptions into an
 * exit status.
 */
#include "base/Program.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

namespace VL {

int RunProgram(CLI::App& app, int argc, char** argv, const std::function<int()>& body) {
  try {
    app.parse(argc, argv);
    return body();
  } catch (const CLI::CallForHelp& request) {
    // A request for help is a std::exception too, so it must be caught first; `exit` prints the
    // help text.
    return app.exit(request);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", app.get_name(), error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace VL
