#pragma once

#include <functional>

namespace CLI {
class App;
}

namespace VL {

/// Reads the command line and gives the exit status of `body`. A bad argument, or an exception from `body`, becomes one
/// line on the standard error that begins with the program's name, and a failing status.
int RunProgram(CLI::App& app, int argc, char** argv, const std::function<int()>& body);

}  // namespace VL
