#pragma once

#include <string>
#include <string_view>

/// The standard alphabet, with "=" padding.
namespace VL::Base64 {

std::string Encode(std::string_view bytes);

/// White space is ignored. Throws std::invalid_argument for a text that is not Base64.
std::string Decode(std::string_view text);

}  // namespace VL::Base64
