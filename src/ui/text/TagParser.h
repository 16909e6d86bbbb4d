#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/text/TagElement.h"

namespace VL {

/// Help and news texts may hold pictures and links; the lines of a scene may hold jumps.
enum class TagDialect { Article, Scene };

/// Master texts write a line break as "\n" or "¥n".
std::string UnescapeLineBreaks(std::string_view text);

/// The elements of a text, in blocks that each end with a picture. The text "0" has none. Whatever is no well-formed
/// tag of the dialect stays plain text.
std::vector<std::vector<TagElement>> ParseTags(std::string_view text, TagDialect dialect);

}  // namespace VL
