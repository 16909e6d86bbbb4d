#pragma once

#include <filesystem>
#include <vector>

#include "base/Json.h"

namespace VL::Pack {

/// Throws, naming the file, when it is not JSON.
Json ReadJson(const std::filesystem::path& file);

/// Joins what several topics say about one thing: lists are appended, objects are joined key by key, and of two plain
/// values the later holds.
Json JoinTopics(const std::vector<std::filesystem::path>& files);

}  // namespace VL::Pack
