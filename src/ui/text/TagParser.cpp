/*
 * Turns marked-up text into blocks of elements by trying to read a tag at each "<". ReadTag looks
 * the name up in TAG_RULES and, where the form needs it, finds the closing tag; MakeElement then
 * applies the rule and parses the content by calling Parse again, one level deeper. A "<" that
 * starts no readable tag is passed over and stays in the plain text. A picture or a jump_i tag
 * closes the current block.
 */
#include "ui/text/TagParser.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "base/Log.h"
#include "base/Strings.h"
#include "ui/ColorUtils.h"

namespace VL {
namespace {

using Block = std::vector<TagElement>;
using Value = const std::string&;

constexpr size_t NOT_FOUND = std::string_view::npos;
/// Texts come from a server, and must not be able to exhaust the stack.
constexpr int MAX_NESTING = 32;

// Single stands alone, and the others need a closing tag. Word also records where the tagged word
// stands, and PictureLink takes over the picture inside it.
enum class Form { Single, Pair, Word, PictureLink };

struct TagRule {
  std::string_view name;
  Form form;
  void (*apply)(TagElement&, Value);
  /// Unset for a tag that every kind of text knows.
  std::optional<TagDialect> only = std::nullopt;
};

template <PictureKind KIND>
void SetPicture(TagElement& element, Value value) {
  if (!value.empty()) element.picture = {KIND, value};
}

// Names are compared whole, so jump, jump_t and jump_i do not clash. A number that cannot be read
// becomes 0, which for keyword means none.
constexpr TagRule TAG_RULES[] = {
    {"pic_s", Form::Single, SetPicture<PictureKind::S>, TagDialect::Article},
    {"pic_m", Form::Single, SetPicture<PictureKind::M>, TagDialect::Article},
    {"pic_l", Form::Single, SetPicture<PictureKind::L>, TagDialect::Article},
    {"pic_h", Form::Single, SetPicture<PictureKind::H>, TagDialect::Article},
    {"pic_f", Form::Single, SetPicture<PictureKind::F>, TagDialect::Article},
    {"end", Form::Single, [](TagElement& e, Value) { e.isEnd = true; }},
    {"color", Form::Pair, [](TagElement& e, Value value) { e.strColor = ColorUtils::GetColorCode(value); }},
    {"b", Form::Pair, [](TagElement& e, Value) { e.isBold = true; }},
    {"size", Form::Pair, [](TagElement& e, Value value) { e.size = ColorUtils::GetFontSize(value); }},
    {"select", Form::Pair, [](TagElement& e, Value) { e.isSelect = true; }},
    {"quest", Form::Pair, [](TagElement& e, Value) { e.isSelect = true; }},
    {"kana", Form::Word, [](TagElement& e, Value value) { e.strKana = value; }},
    {"keyword", Form::Word, [](TagElement& e, Value value) { e.keywordID = Strings::TryParseInt(value).value_or(0); }},
    {"jump_t", Form::Word, [](TagElement& e, Value value) { e.jumpTextSceneName = value; }, TagDialect::Article},
    {"jump_i", Form::PictureLink, [](TagElement& e, Value value) { e.jumpImgSceneName = value; }, TagDialect::Article},
    {"jump", Form::Single, [](TagElement& e, Value value) { e.jumpID = Strings::TryParseInt(value).value_or(0); },
     TagDialect::Scene},
};

struct Tag {
  const TagRule* rule;
  std::string value;
  /// Between the opening and the closing tag.
  std::string_view content;
  /// Of all of it, the closing tag included.
  size_t length;
};

/// The known opening tag that `text` begins with.
std::optional<Tag> ReadOpeningTag(std::string_view text, TagDialect dialect) {
  // A second "<" before the first ">" shows that this one opens no tag, as in "a < b <b>".
  const size_t close = text.find_first_of("<>", 1);
  if (!text.starts_with('<') || close == NOT_FOUND || text[close] != '>') return std::nullopt;
  const auto parts = Strings::Split(text.substr(1, close - 1), "=");
  if (parts.size() > 2) {
    LogError("value_broken.");
    return std::nullopt;
  }
  const auto rule = std::ranges::find(TAG_RULES, parts[0], &TagRule::name);
  if (rule == std::end(TAG_RULES) || rule->only.value_or(dialect) != dialect) return std::nullopt;
  return Tag{rule, parts.size() > 1 ? parts[1] : "", {}, close + 1};
}

/// Passes over the pairs of the same name on the way. If they take every closing tag, the first one serves.
size_t FindClosingTag(std::string_view text, std::string_view name) {
  // The text starts just after the opening tag. For b and "x<b>y</b>z</b>", the inner pair raises
  // the depth to 1, the first closing tag lowers it to 0, and the second is the match. For
  // "x<b>y</b>" the loop finds none, and the first closing tag is taken.
  const std::string closing = fmt::format("</{}>", name), bare = fmt::format("<{}>", name),
                    valued = fmt::format("<{}=", name);
  int depth = 0;
  for (size_t at = text.find('<'); at != NOT_FOUND; at = text.find('<', at + 1)) {
    const std::string_view rest = text.substr(at);
    if (rest.starts_with(bare) || rest.starts_with(valued)) ++depth;
    if (rest.starts_with(closing) && depth-- == 0) return at;
  }
  return text.find(closing);
}

std::optional<Tag> ReadTag(std::string_view text, TagDialect dialect) {
  auto tag = ReadOpeningTag(text, dialect);
  if (!tag || tag->rule->form == Form::Single) return tag;
  const std::string_view rest = text.substr(tag->length);
  const size_t end = FindClosingTag(rest, tag->rule->name);
  if (end == NOT_FOUND) return std::nullopt;
  tag->content = rest.substr(0, end);
  // The end is an index into the text after the opening tag. For "<b>xy</b>" the length is 3 for
  // the opening tag plus 6 for the rest, which makes 9.
  tag->length += rest.find('>', end) + 1;
  return tag;
}

std::string LastCharacter(std::string_view text) {
  return text.empty() ? "" : Strings::ToUtf8(Strings::ToUtf32(text).back());
}

// The two positions differ on earlier tagged words: untilStr leaves them out, as paired elements
// hold no text of their own, while wordStartIdx counts them. In "あ<b>い</b>う<kana=x>え</kana>"
// untilStr is "あうえ" and wordStartIdx is 3.
void PlaceWord(TagElement& element, std::string_view word, const Block& before) {
  for (const TagElement& earlier : before) element.untilStr += earlier.strElement;
  element.untilStr += word;
  element.tagString = LastCharacter(word);
  element.wordStartIdx = Strings::Utf16Length(GetString(before, false));
}

void TakeLinkedPicture(TagElement& element, std::string_view content) {
  element.tagString = LastCharacter(content);
  // The rule is applied to the link element itself, so that GetPic finds the picture and its
  // destination together.
  if (const auto tag = ReadOpeningTag(content, TagDialect::Article)) return tag->rule->apply(element, tag->value);
  LogError(fmt::format("critical_error:{}", content));
}

std::vector<Block> Parse(std::string_view text, TagDialect dialect, int depth);

TagElement MakeElement(const Tag& tag, const Block& before, TagDialect dialect, int depth) {
  TagElement element;
  tag.rule->apply(element, tag.value);
  if (tag.rule->form == Form::Single) return element;
  element.isPaired = true;
  // Only the top level has further blocks: inside a pair, whatever follows a picture is dropped.
  element.children = std::move(Parse(tag.content, dialect, depth + 1).front());
  if (tag.rule->form == Form::Word) PlaceWord(element, tag.content, before);
  if (tag.rule->form == Form::PictureLink) TakeLinkedPicture(element, tag.content);
  return element;
}

std::vector<Block> Parse(std::string_view text, TagDialect dialect, int depth) {
  std::vector<Block> blocks(1);
  size_t start = 0;
  // At the nesting limit the loop does not run, and the content becomes one plain element.
  for (size_t at = text.find('<'); at != NOT_FOUND && depth < MAX_NESTING;
       at = text.find('<', std::max(start, at + 1))) {
    const auto tag = ReadTag(text.substr(at), dialect);
    if (!tag) continue;
    Block& block = blocks.back();
    const std::string before(text.substr(start, at - start));
    // The text before a paired tag goes in first as its own element, since PlaceWord reads it from
    // the block. A single tag carries that text itself, set afterwards because MakeElement starts
    // from a blank element.
    if (tag->rule->form != Form::Single) block.push_back({.strElement = before});
    block.push_back(MakeElement(*tag, block, dialect, depth));
    if (tag->rule->form == Form::Single) block.back().strElement = before;
    if (block.back().picture || tag->rule->form == Form::PictureLink) blocks.emplace_back();
    start = at + tag->length;
  }
  // A text that ends with a picture leaves a last, empty block.
  if (start < text.size()) blocks.back().push_back({.strElement = std::string(text.substr(start))});
  return blocks;
}

}  // namespace

std::string UnescapeLineBreaks(std::string_view text) {
  return Strings::Replace(Strings::Replace(text, "\\n", "\n"), "¥n", "\n");
}

std::vector<std::vector<TagElement>> ParseTags(std::string_view text, TagDialect dialect) {
  // Just the exact text "0" gives no blocks; an empty text gives one empty block.
  return text == "0" ? std::vector<Block>() : Parse(UnescapeLineBreaks(text), dialect, 0);
}

}  // namespace VL
