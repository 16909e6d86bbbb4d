/*
 * Turns styled text into lines and positioned glyphs for one box. The constructor does all the
 * work: at each trial font size it measures the glyphs and breaks them into lines, then it drops
 * surplus lines if asked and places the rest. Until Place runs, a line's topLeft.y is a negative
 * offset from the text's own top, which Depth and Bottom rely on, so Truncate has to come first.
 * The queries only read the finished lines, of which there is at least one.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <limits>
#include <string_view>

namespace VL {
namespace {

// How much of a character's square lies above the baseline.
constexpr float ASCENT = 0.88f;
// The room above and below a line's squares.
constexpr float HALF_LEADING = (TextLayout::LINE_HEIGHT - 1) / 2;
// A box that was sized to its text must hold it despite rounding.
constexpr float TOLERANCE = 0.05f;
// The fewest glyphs that a line keeps when it hands its last ones to the next.
constexpr size_t MIN_SPARING_LINE = 3;

constexpr std::u32string_view NEVER_FIRST =
    U"、。，．・：；？！ー～…‥々ゝゞヽヾ）］｝」』】〕〉》’”％ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ,.:;?!)]}%";
constexpr std::u32string_view NEVER_LAST = U"（［｛「『【〔〈《‘“([{";

// Takes in Latin, Greek and Cyrillic letters, digits and ASCII punctuation, which hold together as
// words. Kana and ideographs lie above the range, so a line may break between two of them.
bool IsWordCharacter(char32_t code) { return code > U' ' && code < 0x2000; }

bool MayBreakBetween(char32_t before, char32_t after) {
  if (after == U' ' || (IsWordCharacter(before) && IsWordCharacter(after))) return false;
  return NEVER_FIRST.find(after) == std::u32string_view::npos && NEVER_LAST.find(before) == std::u32string_view::npos;
}

// From the top of the text's first line box down to the top of this line's squares.
float Depth(const TextLayout::Line& line) { return -line.topLeft.y; }

float Bottom(const TextLayout::Line& line) { return Depth(line) + line.size * (1 + HALF_LEADING); }

// 0, a half or 1: how much of the spare room goes before the text.
template <typename Alignment>
float Share(Alignment alignment) {
  return static_cast<int>(alignment) / 2.0f;
}

}  // namespace

TextLayout::TextLayout(const StyledText& text, const TextFormat& format, const Rect& box, FontSet& fonts) {
  // Best fit goes down in steps of 1 and stays above the minimum: from 26 with a minimum of 20.5
  // the last try is 21, kept even if it does not fit.
  for (_fontSize = format.fontSize;; --_fontSize) {
    Measure(text, format, fonts);
    BreakLines(format, box.width);
    if (format.minFontSize <= 0 || _fontSize - 1 < format.minFontSize || Fits(box)) break;
  }
  if (format.truncate) Truncate(box.height);
  Place(format, box);
}

size_t TextLayout::LineOf(size_t index) const {
  return std::ranges::upper_bound(_lines, index, {}, &Line::start) - _lines.begin() - 1;
}

Vec2 TextLayout::CharacterPosition(size_t index) const {
  const Line& line = _lines[LineOf(index)];
  Vec2 position = line.topLeft;
  for (size_t i = line.firstGlyph; i < line.endGlyph && _glyphs[i].index < index; ++i) position.x += _glyphs[i].advance;
  return position;
}

size_t TextLayout::IndexAt(Vec2 point) const {
  // The last line is left out of the search, so that it catches any point below the others.
  const auto line = std::find_if(_lines.begin(), _lines.end() - 1, [&](const Line& candidate) {
    return point.y >= candidate.topLeft.y - candidate.size * (1 + HALF_LEADING);
  });
  size_t i = line->firstGlyph;
  while (i < line->endGlyph && _glyphs[i].code != U'\n' && point.x > _glyphs[i].pen.x + _glyphs[i].advance / 2) ++i;
  return i < _glyphs.size() ? _glyphs[i].index : _length;
}

void TextLayout::Measure(const StyledText& text, const TextFormat& format, FontSet& fonts) {
  _glyphs.clear();
  _glyphs.reserve(text.size());
  _length = 0;
  for (const auto& [code, bold, ownSize, color] : text) {
    const Typeface typeface = bold && format.typeface == Typeface::Sans ? Typeface::SansBold : format.typeface;
    // Sizes set by tags shrink along with best fit: 52 in a format of 26 becomes 40 at a trial
    // size of 20.
    const float size = ownSize > 0 ? ownSize * _fontSize / format.fontSize : _fontSize;
    const float advance = code < U' ' ? 0 : fonts.Advance(typeface, code) * size + format.letterSpacing;
    _glyphs.push_back({code, typeface, size, color, _length, advance, {}});
    _length += code > 0xffff ? 2 : 1;
  }
}

void TextLayout::BreakLines(const TextFormat& format, float width) {
  _lines.clear();
  _size = {};
  // Each advance carries a trailing letter spacing that the visible line lacks: three glyphs of 10
  // spaced by 2 add up to 36 but need a box of only 34.
  const float limit =
      format.wrap && width > 0 ? width + format.letterSpacing + TOLERANCE : std::numeric_limits<float>::max();
  for (size_t first = 0; first < _glyphs.size(); first = _lines.back().endGlyph) {
    AddLine(first, KeepCompany(first, LineEnd(first, limit)), format);
  }
  if (_glyphs.empty() || _glyphs.back().code == U'\n') AddLine(_glyphs.size(), _glyphs.size(), format);
}

size_t TextLayout::LineEnd(size_t first, float width) const {
  float used = 0;
  for (size_t i = first; i < _glyphs.size(); ++i) {
    if (_glyphs[i].code == U'\n') return i + 1;
    used += _glyphs[i].advance;
    // Spaces may overrun the edge, and the first glyph is taken however wide it is, so that each
    // line makes progress.
    if (used <= width || i == first || _glyphs[i].code == U' ') continue;
    for (size_t end = i; end > first; --end) {
      if (MayBreakBetween(_glyphs[end - 1].code, _glyphs[end].code)) return end;
    }
    return i;
  }
  return _glyphs.size();
}

// With "あいうえお" on the line and "か。" left over, one letter is counted, so the break moves back by
// one and the next line reads "おか。".
size_t TextLayout::KeepCompany(size_t first, size_t end) const {
  if (end >= _glyphs.size() || _glyphs[end - 1].code == U'\n') return end;
  // A closing mark or a space is no company: "る。" alone reads as a stray.
  int letters = 0;
  for (size_t i = end; i < _glyphs.size() && _glyphs[i].code != U'\n' && letters < 2; ++i) {
    const char32_t code = _glyphs[i].code;
    if (code != U' ' && NEVER_FIRST.find(code) == std::u32string_view::npos) ++letters;
  }
  if (letters != 1) return end;
  // Only a line long enough to spare a character without looking short itself.
  for (size_t earlier = end - 1; earlier >= first + MIN_SPARING_LINE; --earlier) {
    if (MayBreakBetween(_glyphs[earlier - 1].code, _glyphs[earlier].code)) return earlier;
  }
  return end;
}

void TextLayout::AddLine(size_t first, size_t end, const TextFormat& format) {
  Line line{first, end, first < _glyphs.size() ? _glyphs[first].index : _length, first == end ? _fontSize : 0, 0, {}};
  // The spaces at which a line was wrapped hang outside it.
  size_t visibleEnd = end;
  while (end < _glyphs.size() && visibleEnd > first && _glyphs[visibleEnd - 1].code == U' ') --visibleEnd;
  for (size_t i = first; i < end; ++i) {
    line.size = std::max(line.size, _glyphs[i].size);
    if (i < visibleEnd) line.width += _glyphs[i].advance;
  }
  if (line.width > 0) line.width -= format.letterSpacing;

  float top = 0;
  // Extra spacing follows the previous line's size: at size 20 and a factor of 1.5, 13 is added
  // below its box of 26.
  if (!_lines.empty()) top = Bottom(_lines.back()) + _lines.back().size * LINE_HEIGHT * (format.lineSpacing - 1);
  line.topLeft.y = -(top + line.size * HALF_LEADING);
  _lines.push_back(line);
  _size = {std::max(_size.x, line.width), Bottom(line)};
}

bool TextLayout::Fits(const Rect& box) const {
  // The leading above the first line and below the last may stick out, so one line of size 20 fits
  // a height of 20, not 26.
  const float outerLeading = (_lines.front().size + _lines.back().size) * HALF_LEADING;
  const auto holds = [](float room, float length) { return room <= 0 || length <= room + TOLERANCE; };
  return holds(box.width, _size.x) && holds(box.height, _size.y - outerLeading);
}

void TextLayout::Truncate(float height) {
  // A width of 0 lifts that limit, so only the height decides. The first line stays even if it is
  // too tall.
  while (_lines.size() > 1 && !Fits({0, 0, 0, height})) {
    _lines.pop_back();
    _size.y = Bottom(_lines.back());
  }
  _glyphs.resize(_lines.back().endGlyph);
}

void TextLayout::Place(const TextFormat& format, const Rect& box) {
  // Y grows upwards. Text taller than the box makes the spare room negative, so in the middle it
  // overhangs both edges equally.
  const float top = box.y + box.height - (box.height - _size.y) * Share(format.valign);
  for (Line& line : _lines) {
    line.topLeft = {box.x + (box.width - line.width) * Share(format.align), top - Depth(line)};
    Vec2 pen{line.topLeft.x, line.topLeft.y - line.size * ASCENT};
    for (size_t i = line.firstGlyph; i < line.endGlyph; ++i) {
      _glyphs[i].pen = pen;
      pen.x += _glyphs[i].advance;
    }
  }
}

}  // namespace VL
