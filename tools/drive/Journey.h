#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "tools/drive/Session.h"

namespace VL::Drive {

/// Plays a journey in `session`. Gives the report of its failure, if it fails, and then leaves failure.png and
/// failure.txt (the visible nodes) in the output folder.
std::optional<std::string> Play(const std::filesystem::path& file, Session& session);

}  // namespace VL::Drive
