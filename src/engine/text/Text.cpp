/*
 * Keeps a text in styled form and derives its layout, preferred sizes and mesh from that. SetText
 * and SetFormat go through Invalidate, which parses again and drops the cached results; the
 * getters rebuild them when next asked. BuildMesh draws from the layout and fetches glyph pictures
 * from the FontSet at screen size. Outlines affect only the mesh, so changing them leaves the
 * measurements alone.
 */
#include "engine/text/Text.h"

#include <fmt/format.h>

#include <cmath>
#include <ranges>

#include "base/Faults.h"
#include "base/Strings.h"
#include "engine/Ui.h"

namespace VL {
namespace {

const RegisterElement<Text> ELEMENT("text");

std::vector<TextOutline> ReadOutlines(Attributes& attributes) {
  std::vector<TextOutline> outlines;
  const std::string list = attributes.Get<std::string>("outline", "none");
  if (list == "none") return outlines;
  for (const std::string& item : Strings::Split(list, ",")) {
    auto words = Attributes::Words(item);
    // A colour and a width alone mean an outline without offset.
    if (words.size() == 2) words.insert(words.end(), {"0", "0"});
    TextOutline& outline = outlines.emplace_back();
    if (words.size() != 4 || !attributes.Parse(words[0], outline.color) || !attributes.Parse(words[1], outline.width) ||
        !attributes.Parse(words[2], outline.offset.x) || !attributes.Parse(words[3], outline.offset.y)) {
      attributes.Fail("outline", "is not a list of COLOR WIDTH [DX DY]");
    }
  }
  return outlines;
}

}  // namespace

void Text::Configure(Attributes& attributes) {
  Graphic::Configure(attributes);
  attributes("fontSize", _format.fontSize)("minFontSize", _format.minFontSize)("lineSpacing", _format.lineSpacing);
  attributes("letterSpacing", _format.letterSpacing)("wrap", _format.wrap)("truncate", _format.truncate);
  attributes("rich", _format.richText);
  attributes("font", _format.typeface,
             {{"regular", Typeface::Sans}, {"bold", Typeface::SansBold}, {"serif", Typeface::Serif}});
  attributes("align", _format.align,
             {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}});
  attributes("valign", _format.valign,
             {{"top", TextVAlign::Top}, {"middle", TextVAlign::Middle}, {"bottom", TextVAlign::Bottom}});
  _outlines = ReadOutlines(attributes);
  // A backslash followed by n in the attribute stands for a line break.
  SetText(Strings::Replace(attributes.Get("text", _text), "\\n", "\n"));
}

void Text::OnResized() {
  Graphic::OnResized();
  // The preferred sizes can stay: the width does not depend on the box, and the height is stored
  // with the width it was measured at.
  _layout.reset();
}

LayoutWish Text::Measure(Axis axis) { return {.preferred = axis == Axis::X ? PreferredWidth() : PreferredHeight()}; }

void Text::SetText(std::string_view text) {
  if (text == _text) return;
  _text = text;
  Invalidate();
  ReportMissingGlyphs();
}

std::string Text::PlainText() const {
  std::u32string plain;
  // Taken from the styled characters, so recognised tags are gone while refused ones remain.
  for (const StyledCharacter& character : _styled) plain += character.code;
  return Strings::ToUtf8(plain);
}

void Text::SetFormat(const TextFormat& format) {
  if (format == _format) return;
  _format = format;
  Invalidate();
}

void Text::AddOutline(const TextOutline& outline) {
  _outlines.push_back(outline);
  SetMeshDirty();
}

void Text::SetOutlineColor(Color color, size_t index) {
  // Naming an outline that does not exist yet creates it, along with those before it, at their
  // default values.
  if (index >= _outlines.size()) _outlines.resize(index + 1);
  _outlines[index].color = color;
  SetMeshDirty();
}

void Text::SetOutlineEnabled(bool enabled) {
  for (TextOutline& outline : _outlines) ChangeLook(outline.enabled, enabled);
}

float Text::PreferredWidth() const {
  if (!_preferredWidth) _preferredWidth = SizeAtWidth(0).x;
  return *_preferredWidth;
}

float Text::PreferredHeight() const {
  const float width = GetNode().Width();
  // Measured again only when the node's width has changed since the last call.
  if (!_preferredHeightAtWidth || _preferredHeightAtWidth->x != width) {
    _preferredHeightAtWidth = Vec2{width, SizeAtWidth(width).y};
  }
  return _preferredHeightAtWidth->y;
}

const TextLayout& Text::GetLayout() const {
  if (!_layout) _layout.emplace(_styled, _format, GetNode().LocalRect(), *_fonts);
  return *_layout;
}

// Tries another text in the current format and box without touching the stored one or its caches.
TextLayout Text::LayOut(std::string_view text) const { return {Parse(text), _format, GetNode().LocalRect(), *_fonts}; }

void Text::BuildMesh(Mesh& mesh) {
  const TextLayout& layout = GetLayout();
  const auto colorOf = [&](const TextLayout::Glyph& glyph) {
    // A colour from a tag still fades with the element: an alpha of 0.5 at an element alpha of 0.5
    // gives 0.25.
    return glyph.color ? glyph.color->WithAlpha(glyph.color->a * Alpha()) : GetColor();
  };
  // All outlines come before all faces, so no outline covers a neighbouring letter. In reverse,
  // the first one listed is drawn last and lies on top of the others.
  for (const TextOutline& outline : std::views::reverse(_outlines)) {
    if (!outline.enabled) continue;
    for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
      AddGlyph(mesh, glyph, outline.color.WithAlpha(outline.color.a * colorOf(glyph).a), outline.width, outline.offset);
    }
  }
  for (const TextLayout::Line& line : layout.Lines()) {
    // Marks where this line's vertices begin, so the gradient spans one line and leaves the
    // outlines alone.
    const size_t first = mesh.Vertices().size();
    for (size_t i = line.firstGlyph; i < line.endGlyph; ++i) {
      AddGlyph(mesh, layout.Glyphs()[i], colorOf(layout.Glyphs()[i]), 0, {});
    }
    ApplyGradient(mesh, first, {line.topLeft.x, line.topLeft.y - line.size, line.width, line.size});
  }
}

// Glyphs are rasterised at the size they have on the screen and set on whole pixels, to be sharp in any window.
void Text::AddGlyph(Mesh& mesh, const TextLayout::Glyph& glyph, Color color, float spread, Vec2 offset) const {
  // Spaces and control characters have nothing to draw, so they take no entry in the picture
  // cache.
  if (glyph.code <= U' ' || color.a <= 0) return;
  const float scale = PixelScale();
  const GlyphPicture& picture = _fonts->Picture(glyph.typeface, glyph.code, glyph.size * scale, spread * scale);
  if (!picture.page) return;
  const auto toPixels = [&](Vec2 units) { return Vec2{std::round(units.x * scale), std::round(units.y * scale)}; };
  // Rounded separately, so the offset is the same number of pixels for each glyph. At a scale of
  // 1.5, a pen at 10.5 goes to 16 and an offset of 1 to 2, giving pixel 18.
  const Vec2 pen = toPixels(glyph.pen) + toPixels(offset);
  mesh.Use(picture.page, GetBlend());
  // Back from pixels to the mesh's units.
  mesh.AddBox((pen + picture.min) / scale, (pen + picture.max) / scale, color, picture.uv);
}

StyledText Text::Parse(std::string_view text) const {
  return _format.richText ? ParseRichText(text) : ParsePlainText(text);
}

Vec2 Text::SizeAtWidth(float width) const { return TextLayout(_styled, _format, {0, 0, width, 0}, *_fonts).Size(); }

void Text::ReportMissingGlyphs() const {
  for (const StyledCharacter& character : _styled) {
    // Characters up to the tilde are taken for granted and not looked up.
    if (character.code <= U'~' || _fonts->HasGlyph(character.code)) continue;
    Faults::Report(
        fmt::format("missing glyph U+{:04X} in {}", static_cast<unsigned>(character.code), GetNode().Path()));
  }
}

void Text::Invalidate() {
  // Parsed again even when only the format changed, since richText decides how the tags are read.
  _styled = Parse(_text);
  _layout.reset();
  _preferredWidth.reset();
  _preferredHeightAtWidth.reset();
  SetMeshDirty();
  // The preferred size may have changed, which concerns the layout around this node too.
  GetNode().InvalidateLayout();
}

}  // namespace VL
