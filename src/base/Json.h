#pragma once

#include <nlohmann/json.hpp>

namespace VL {

// Key order matters to the game, so objects keep the order in which their keys came.
using Json = nlohmann::ordered_json;

}  // namespace VL
