#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "tools/drive/Session.h"

namespace VL::Drive {

/// Plays a journey in `session`. Gives the report of its failure, if it fails, and then leaves failure.png and
/// failure.txt (the visible nodes) in the output folder.
std::optional<std::string> Play(const std::filesystem::path& file, Session& session);

/// Writes a screenshot and the tree of visible nodes under that name, and gives a line that points to them.
std::string LeaveEvidence(Session& session, const std::string& name);

}  // namespace VL::Drive
