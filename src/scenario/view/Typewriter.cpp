#include "scenario/view/Typewriter.h"

#include <fmt/format.h>

#include "base/Strings.h"
#include "engine/text/RichText.h"

namespace VL {
namespace {

constexpr size_t NOT_FOUND = std::string_view::npos;

/// The length of the pair of tags that `text` begins with, and of all between them; 0 if it begins with none.
size_t SpanLength(std::string_view text) {
  const size_t nameEnd = text.find_first_of("=>");
  if (!text.starts_with('<') || nameEnd == NOT_FOUND) return 0;
  const std::string_view name = text.substr(1, nameEnd - 1);
  const std::string opening = fmt::format("<{}", name), closing = fmt::format("</{}>", name);
  int depth = 0;
  for (size_t at = 0; at != NOT_FOUND; at = text.find('<', at + 1)) {
    if (text.substr(at).starts_with(opening)) ++depth;
    if (text.substr(at).starts_with(closing) && --depth == 0) return at + closing.size();
  }
  return 0;
}

/// A colour of its own would let a word show through the transparency.
std::string WithoutColors(std::string_view text) {
  std::string plain = Strings::Replace(text, "</color>", "");
  for (size_t at; (at = plain.find("<color=")) != NOT_FOUND;) {
    const size_t end = plain.find('>', at);
    if (end == NOT_FOUND) break;
    plain.erase(at, end - at + 1);
  }
  return plain;
}

}  // namespace

void Typewriter::Advance() {
  if (IsDone()) return;
  std::string_view rest = std::string_view(_message).substr(_count);
  if (const size_t span = SpanLength(rest)) {
    rest.remove_prefix(span);
  } else {
    Strings::TakeCodePoint(rest);
  }
  _count = _message.size() - rest.size();
}

std::string Typewriter::Shown() const {
  if (IsDone()) return _message;
  return fmt::format("{}<color=#00000000>{}</color>", _message.substr(0, _count),
                     WithoutColors(_message.substr(_count)));
}

int Typewriter::ShownLength() const {
  // Spans appear whole, so what has appeared has all its closing tags.
  int length = 0;
  for (const StyledCharacter& character : ParseRichText(std::string_view(_message).substr(0, _count))) {
    length += character.code > 0xFFFF ? 2 : 1;
  }
  return length;
}

}  // namespace VL
