#pragma once

#include <filesystem>
#include <source_location>
#include <string>
#include <vector>

namespace VL::Pack {

class Publisher;

/// One stage of packing. A step registers itself from its own file:
///
///   const StepRegistrar REGISTRAR("pictures", Stage::SOURCES, PublishPictures);
///
/// It hands jobs to the publisher; they have all finished when the next step starts.
struct Step {
  /// Steps run stage by stage, and by name within a stage.
  enum class Stage {
    SOURCES,   ///< Turns files of the repository into published files.
    PACKAGES,  ///< Bundles what the earlier stage wrote.
  };

  std::string name;
  Stage stage;
  void (*plan)(Publisher&);
  /// The file that registered the step. Editing it makes the step's jobs run again.
  std::filesystem::path code;

  /// Every registered step, in running order.
  static std::vector<Step> All();
};

using Stage = Step::Stage;

struct StepRegistrar {
  StepRegistrar(std::string name, Stage stage, void (*plan)(Publisher&),
                std::source_location where = std::source_location::current());
};

}  // namespace VL::Pack
