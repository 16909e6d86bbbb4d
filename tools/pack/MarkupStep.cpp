#include <filesystem>

#include "tools/pack/Publisher.h"
#include "tools/pack/Step.h"

namespace VL::Pack {
namespace {

namespace fs = std::filesystem;

/// The templates and the theme ship as they are written.
void PublishMarkup(Publisher& publisher) {
  const fs::path source = publisher.Source() / "resources";
  for (const char* folder : {"templates", "theme"}) {
    std::error_code missingFolder;
    for (const auto& entry : fs::recursive_directory_iterator(source / folder, missingFolder)) {
      if (entry.path().extension() != ".xml") continue;
      publisher.Copy(entry.path(), publisher.Resources() / entry.path().lexically_relative(source));
    }
  }
}

const StepRegistrar REGISTRAR("markup", Stage::SOURCES, PublishMarkup);

}  // namespace
}  // namespace VL::Pack
