#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/text/FontSet.h"
#include "engine/text/RichText.h"

namespace VL {

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

struct TextFormat {
  Typeface typeface = Typeface::Sans;
  float fontSize = 26;
  /// Best fit: when above 0, the text shrinks from `fontSize` as far as this until it fits its box.
  float minFontSize = 0;
  float lineSpacing = 1;    // a factor
  float letterSpacing = 0;  // in canvas units
  TextAlign align = TextAlign::Left;
  TextVAlign valign = TextVAlign::Middle;
  bool wrap = true;
  bool truncate = false;  // drops the lines that do not fit the box's height
  bool richText = true;

  bool operator==(const TextFormat&) const = default;
};

/// Where every character of a text stands in a box. Indexes count the UTF-16 units of the text without its tags.
/// A box with no width or no height sets no limit in that direction.
class TextLayout {
 public:
  /// A line's height as a share of its largest font size, at a line spacing of 1.
  static constexpr float LINE_HEIGHT = 1.3f;

  struct Glyph {
    char32_t code;
    Typeface typeface;
    float size;
    std::optional<Color> color;
    size_t index;
    float advance;
    Vec2 pen;  // on the baseline
  };

  struct Line {
    size_t firstGlyph;
    size_t endGlyph;
    size_t start;  // the index of its first character
    float size;    // of its largest character
    float width;
    Vec2 topLeft;  // of its characters' squares
  };

  TextLayout(const StyledText& text, const TextFormat& format, const Rect& box, FontSet& fonts);

  /// An empty text has one empty line.
  size_t LineCount() const { return _lines.size(); }
  const std::vector<Line>& Lines() const { return _lines; }
  const std::vector<Glyph>& Glyphs() const { return _glyphs; }
  size_t Length() const { return _length; }
  /// What the text takes up, whatever the box's size.
  Vec2 Size() const { return _size; }
  /// After best fit.
  float FontSize() const { return _fontSize; }

  size_t LineOf(size_t index) const;
  /// The top left corner of that character's square; past the last character, where the next one would stand.
  Vec2 CharacterPosition(size_t index) const;
  /// The gap between characters that is nearest to `point`.
  size_t IndexAt(Vec2 point) const;

 private:
  void Measure(const StyledText& text, const TextFormat& format, FontSet& fonts);
  void BreakLines(const TextFormat& format, float width);
  size_t LineEnd(size_t first, float width) const;
  /// An earlier end for a wrapped line whose paragraph would otherwise close with one character alone on a line.
  size_t KeepCompany(size_t first, size_t end) const;
  void AddLine(size_t first, size_t end, const TextFormat& format);
  bool Fits(const Rect& box) const;
  void Truncate(float height);
  void Place(const TextFormat& format, const Rect& box);

  std::vector<Glyph> _glyphs;
  std::vector<Line> _lines;
  size_t _length = 0;
  float _fontSize = 0;
  Vec2 _size;
};

}  // namespace VL
