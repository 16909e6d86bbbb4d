/*
 * Runs the sandbox as a command-line program. The options are parsed and the content folder is
 * checked before Serve builds the server and its listener, writes the client's settings file and
 * polls until SIGINT or SIGTERM.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <random>

#include "base/Program.h"
#include "sandbox/server/JsonFile.h"
#include "sandbox/server/Listener.h"
#include "sandbox/server/Server.h"

namespace {

// The stop flag is read only between polls, so an idle sandbox may take about this long to end.
constexpr int POLL_MILLISECONDS = 100;

// A signal handler may portably write only a few kinds of object, and this type is one of them.
volatile std::sig_atomic_t isStopping = 0;

void Serve(VL::Sandbox::Server::Options options, int port, const std::filesystem::path& settingsFile) {
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { isStopping = 1; });

  const VL::SystemClock clock;
  // Declared before the listener, which refers to it, so that it is destroyed after the listener.
  VL::Sandbox::Server server(std::move(options), clock);
  VL::Sandbox::Listener listener(server, port);
  // Whoever starts the sandbox waits for this file, so it appears only once requests can be taken.
  VL::Sandbox::WriteJsonFile(settingsFile, server.ClientSettings(listener.Port()).ToJson());
  fmt::print(stderr, "The sandbox is listening on port {}.\n", listener.Port());
  while (!isStopping) listener.Poll(POLL_MILLISECONDS);
}

}  // namespace

int main(int argc, char** argv) {
  VL::Sandbox::Server::Options options;
  options.seed = std::random_device()();
  std::filesystem::path settingsFile;
  int port = 0;

  CLI::App app("A local stand-in for Solvantide's servers.", "solvantide-sandbox");
  app.add_option("--content", options.content, "The published sample game")->required()->check(CLI::ExistingDirectory);
  app.add_option("--state", options.state, "Where the keys and the accounts are kept")->required();
  app.add_option("--settings-out", settingsFile, "The settings file to write for the client")->required();
  app.add_option("--account", options.account, "What a new player starts with")
      ->check(CLI::IsMember({"new", "veteran"}));
  app.add_option("--port", port, "By default, a free one")->check(CLI::Range(0, 65535));

  return VL::RunProgram(app, argc, argv, [&] {
    // The option's own check proves only that the folder exists; the JSON tables are read from
    // this subfolder.
    if (!std::filesystem::is_directory(options.content / "sandbox")) {
      throw std::runtime_error(options.content.string() + " holds no published sample game");
    }
    Serve(std::move(options), port, settingsFile);
    return 0;
  });
}
