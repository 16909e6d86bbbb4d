#include <filesystem>
#include <utility>

#include "tools/pack/Publisher.h"
#include "tools/pack/Step.h"

namespace VL::Pack {
namespace {

namespace fs = std::filesystem;

/// The templates, the theme and the texts that the game reads at run time ship as they are written.
void PublishMarkup(Publisher& publisher) {
  const fs::path source = publisher.Source() / "resources";
  for (const auto& [folder, extension] : {std::pair{"templates", ".xml"}, {"theme", ".xml"}, {"text", ".txt"}}) {
    std::error_code missingFolder;
    for (const auto& entry : fs::recursive_directory_iterator(source / folder, missingFolder)) {
      if (entry.path().extension() != extension) continue;
      publisher.Copy(entry.path(), publisher.Resources() / entry.path().lexically_relative(source));
    }
  }
}

const StepRegistrar REGISTRAR("markup", Stage::SOURCES, PublishMarkup);

}  // namespace
}  // namespace VL::Pack
