#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Json.h"

/// Where a server's text becomes a map.
namespace VL::DataSerializer {

/// The object that the text holds; of a list, the first element that is an object or the text of one. Nothing for any
/// other JSON. Throws for a text that is not JSON.
std::optional<Json> Deserialize(std::string_view text);
/// Compact JSON text, with broken characters replaced.
std::string Serialize(const Json& data);

}  // namespace VL::DataSerializer
