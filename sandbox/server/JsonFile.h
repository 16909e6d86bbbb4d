#pragma once

#include <filesystem>

#include "base/Json.h"

namespace VL::Sandbox {

/// Both throw std::runtime_error, naming the file.
Json ReadJsonFile(const std::filesystem::path& file);
/// Only its owner may read the file: the sandbox's state holds keys and device ids.
void WriteJsonFile(const std::filesystem::path& file, const Json& value);

}  // namespace VL::Sandbox
