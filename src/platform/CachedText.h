#pragma once

#include <optional>
#include <string>
#include <string_view>

// A text kept in the local cache as a one-object stream: a header, the text object with its UTF-8 length in 7-bit
// groups, and the end mark. Records that other clients of the same account folder read stay in this form.
namespace VL::CachedText {

std::string Encode(std::string_view text);
/// The text, or nothing when the bytes are not one text object of this form.
std::optional<std::string> Decode(std::string_view bytes);

}  // namespace VL::CachedText
