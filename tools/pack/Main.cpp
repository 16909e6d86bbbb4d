#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "tools/pack/Publisher.h"

int main(int argc, char** argv) {
  CLI::App app("Publishes the client's built-in files and the sample game.");
  std::string source, out;
  app.add_option("--source", source, "The root of the repository")->required()->check(CLI::ExistingDirectory);
  app.add_option("--out", out, "The folder that receives resources/ and content/")->required();
  CLI11_PARSE(app, argc, argv);

  const auto errors = VL::Pack::Publisher(source, out).Run(VL::Pack::Step::All());
  for (const auto& error : errors) fmt::print(stderr, "error: {}\n", error);
  return errors.empty() ? 0 : 1;
}
