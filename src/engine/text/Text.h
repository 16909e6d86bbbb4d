#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/Graphic.h"
#include "engine/layout/LayoutSource.h"
#include "engine/text/TextLayout.h"

namespace VL {

/// A band of colour round the letters. With an offset it is a shadow.
struct TextOutline {
  Color color = Color::BLACK;
  float width = 2;
  Vec2 offset;
  bool enabled = true;

  bool operator==(const TextOutline&) const = default;
};

/// A text in the node's box; it may hold <color>, <b> and <size> tags. A box without a width does not wrap.
///
///   <text style="body" width="560">こんにちは</text>
///
/// Attributes, besides a graphic's: text ("\n" breaks a line); font="regular|bold|serif"; fontSize; minFontSize (best
/// fit); align="left|center|right"; valign="top|middle|bottom"; wrap; truncate; lineSpacing; letterSpacing; rich;
/// outline="COLOR WIDTH [DX DY], ..." (innermost first) or "none".
class Text : public Graphic, public LayoutSource {
 public:
  void Configure(Attributes& attributes) override;
  void OnResized() override;
  LayoutWish Measure(Axis axis) override;
  bool SnapsToPixels() const override { return true; }

  const std::string& GetText() const { return _text; }
  /// A character that the font lacks is reported as a fault.
  void SetText(std::string_view text);
  /// Without its tags.
  std::string PlainText() const;

  const TextFormat& Format() const { return _format; }
  void SetFormat(const TextFormat& format);
  float FontSize() const { return _format.fontSize; }
  void SetFontSize(float size) { ChangeFormat(&TextFormat::fontSize, size); }
  /// Best fit: shrinks as far as `size` to fit the box. 0 switches that off.
  void SetMinFontSize(float size) { ChangeFormat(&TextFormat::minFontSize, size); }
  float LineSpacing() const { return _format.lineSpacing; }
  void SetLineSpacing(float factor) { ChangeFormat(&TextFormat::lineSpacing, factor); }
  void SetAlign(TextAlign align) { ChangeFormat(&TextFormat::align, align); }
  void SetVAlign(TextVAlign valign) { ChangeFormat(&TextFormat::valign, valign); }
  void SetTypeface(Typeface typeface) { ChangeFormat(&TextFormat::typeface, typeface); }
  /// Off for what players wrote, which must not be read as tags.
  void SetRichText(bool isRich) { ChangeFormat(&TextFormat::richText, isRich); }

  /// Innermost first.
  const std::vector<TextOutline>& Outlines() const { return _outlines; }
  void SetOutlines(const std::vector<TextOutline>& outlines) { ChangeLook(_outlines, outlines); }
  void AddOutline(const TextOutline& outline);
  /// Adds the outline if the text has none yet.
  void SetOutlineColor(Color color, size_t index = 0);
  /// All of them.
  void SetOutlineEnabled(bool enabled);

  /// On one line, or as the text's own line breaks have it.
  float PreferredWidth() const;
  /// At the node's present width.
  float PreferredHeight() const;
  /// Line count, line starts and the position of each character, in the node's space.
  const TextLayout& GetLayout() const;
  /// How another text would stand in this one's format and box.
  TextLayout LayOut(std::string_view text) const;

 private:
  void BuildMesh(Mesh& mesh) override;
  void AddGlyph(Mesh& mesh, const TextLayout::Glyph& glyph, Color color, float spread, Vec2 offset) const;
  StyledText Parse(std::string_view text) const;
  Vec2 SizeAtWidth(float width) const;
  void ReportMissingGlyphs() const;
  void Invalidate();

  template <class T>
  void ChangeFormat(T TextFormat::* field, T value) {
    TextFormat format = _format;
    format.*field = value;
    SetFormat(format);
  }

  std::shared_ptr<FontSet> _fonts = FontSet::Shared();
  std::string _text;
  StyledText _styled;
  TextFormat _format;
  std::vector<TextOutline> _outlines;

  mutable std::optional<TextLayout> _layout;
  mutable std::optional<float> _preferredWidth;
  mutable std::optional<Vec2> _preferredHeightAtWidth;
};

}  // namespace VL
