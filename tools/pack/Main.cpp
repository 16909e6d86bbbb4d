/*
 * Reads the two folders from the command line, runs the registered steps and prints the errors
 * they return. The exit code is 1 if there are any.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "base/Program.h"
#include "tools/pack/Publisher.h"

int main(int argc, char** argv) {
  CLI::App app("Publishes the client's built-in files and the sample game.", "solvantide-pack");
  std::filesystem::path source, out;
  app.add_option("--source", source, "The root of the repository")->required()->check(CLI::ExistingDirectory);
  app.add_option("--out", out, "The folder that receives resources/ and content/")->required();

  return VL::RunProgram(app, argc, argv, [&] {
    // The art and markup steps take a missing folder as an empty one, so a wrong root could make
    // them delete what they published earlier.
    if (!std::filesystem::is_directory(source / "resources")) {
      throw std::runtime_error(source.string() + " has no folder resources/");
    }
    std::filesystem::create_directories(out);
    const auto errors = VL::Pack::Publisher(source, out).Run(VL::Pack::Step::All());
    for (const auto& error : errors) fmt::print(stderr, "error: {}\n", error);
    return errors.empty() ? 0 : 1;
  });
}
