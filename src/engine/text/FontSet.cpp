/*
 * Turns characters into advances and pictures with FreeType and remembers both. A typeface's file
 * is opened on first use through Open. Advance reads unscaled metrics and never touches the atlas,
 * while Picture sizes the face, renders the glyph, thickens it and packs the result into a
 * GlyphAtlas. Both caches are filled by lookup, so only the first request for a key does the work.
 */
#include "engine/text/FontSet.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/text/GlyphAtlas.h"

namespace VL {
namespace {

// By typeface. The first face of each collection is the Japanese one.
constexpr std::array FONT_FILES{
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
    "/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc",
};
// Bounds what is rasterised, not the cache key, which keeps the size as it was asked for.
constexpr float MAX_PIXEL_SIZE = 400;
constexpr float MAX_SPREAD = 24;

FT_Library StartFreeType() {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("cannot start FreeType");
  return library;
}

// Stamps a soft-edged disc on every covered pixel, into a picture `margin` larger on each side.
Bitmap Thickened(const FT_Bitmap& glyph, float spread, int margin) {
  const int width = static_cast<int>(glyph.width), height = static_cast<int>(glyph.rows);
  Bitmap bitmap(width + 2 * margin, height + 2 * margin, GlyphAtlas::BLANK);
  for (int dy = -margin; dy <= margin; ++dy) {
    for (int dx = -margin; dx <= margin; ++dx) {
      // How much the disc adds to the coverage at this distance. With a spread of 1.5, a distance
      // of 1 gives 127 and a distance of 2 gives -127, so a full pixel leaves 128 there. With a
      // spread of 0 only the centre counts, and the glyph comes out unchanged.
      const int gain = static_cast<int>(255 * (spread - std::hypot(dx, dy)));
      if (gain <= -255) continue;
      for (int y = 0; y < height; ++y) {
        const uint8_t* coverage = glyph.buffer + y * glyph.pitch;
        Pixel* out = &bitmap.At(margin + dx, margin + dy + y);
        for (int x = 0; x < width; ++x) {
          const int alpha = coverage[x] + gain;
          if (coverage[x] != 0 && alpha > out[x].a) out[x].a = alpha < 255 ? alpha : 255;
        }
      }
    }
  }
  return bitmap;
}

}  // namespace

std::shared_ptr<FontSet> FontSet::Shared() {
  // Weak, so that this variable does not itself keep the fonts loaded.
  static std::weak_ptr<FontSet> current;
  auto fonts = current.lock();
  if (!fonts) current = fonts = std::make_shared<FontSet>();
  return fonts;
}

// FT_Done_FreeType also closes the faces that are still open, so Face needs no cleanup of its own.
FontSet::FontSet() : _library(StartFreeType(), FT_Done_FreeType), _atlas(std::make_unique<GlyphAtlas>()) {}

// Defined here because GlyphAtlas is incomplete in the header, and unique_ptr needs the full type
// to delete it.
FontSet::~FontSet() = default;

bool FontSet::HasGlyph(char32_t character) { return FT_Get_Char_Index(Open(Typeface::Sans).handle, character) != 0; }

float FontSet::Advance(Typeface typeface, char32_t character) {
  Face& face = Open(typeface);
  const auto [entry, isNew] = face.advances.try_emplace(character);
  if (isNew) {
    FT_Fixed advance = 0;
    // Unscaled font units do not depend on the size Picture last set on the face. An advance of
    // 500 in an em of 1000 becomes 0.5.
    FT_Get_Advance(face.handle, FT_Get_Char_Index(face.handle, character), FT_LOAD_NO_SCALE, &advance);
    entry->second = static_cast<float>(advance) / face.handle->units_per_EM;
  }
  return entry->second;
}

// The reference survives later insertions into the map, but not a later call that finds the atlas
// crowded and clears it.
const GlyphPicture& FontSet::Picture(Typeface typeface, char32_t character, float pixelSize, float spread) {
  if (_atlas->IsCrowded()) {
    // Texts on show keep their own pages alive, so nothing has to be rebuilt.
    _atlas = std::make_unique<GlyphAtlas>();
    // Entries share ownership of their pages, so leaving them would keep the old atlas in memory.
    _pictures.clear();
  }
  // The entry exists before anything is rendered, so a blank or failing glyph is remembered too,
  // with a null page.
  const auto [entry, isNew] = _pictures.try_emplace({typeface, character, pixelSize, spread});
  GlyphPicture& picture = entry->second;
  if (!isNew) return picture;

  const FT_Face face = Open(typeface).handle;
  // FreeType counts in 64ths of a point, and at its default of 72 dpi a point is a pixel: 10.5
  // becomes 672.
  FT_Set_Char_Size(face, 0, std::lround(std::clamp(pixelSize, 1.0f, MAX_PIXEL_SIZE) * 64), 0, 0);
  if (FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) return picture;
  const FT_GlyphSlot glyph = face->glyph;
  if (glyph->bitmap.width == 0 || glyph->bitmap.rows == 0) return picture;

  spread = std::clamp(spread, 0.0f, MAX_SPREAD);
  // The extra pixel leaves the outermost ring transparent, which separates the shape from its
  // neighbours on the page.
  const int margin = static_cast<int>(std::ceil(spread)) + 1;
  const Bitmap bitmap = Thickened(glyph->bitmap, spread, margin);
  std::tie(picture.page, picture.uv) = _atlas->Add(bitmap);
  picture.min.x = static_cast<float>(glyph->bitmap_left - margin);
  picture.max.y = static_cast<float>(glyph->bitmap_top + margin);
  picture.max.x = picture.min.x + bitmap.width;
  picture.min.y = picture.max.y - bitmap.height;
  return picture;
}

FontSet::Face& FontSet::Open(Typeface typeface) {
  const auto index = static_cast<size_t>(typeface);
  // The enum value indexes both _faces and FONT_FILES, so all three must keep the same order and
  // length.
  Face& face = _faces[index];
  if (!face.handle && FT_New_Face(_library.get(), FONT_FILES[index], 0, &face.handle) != 0) {
    throw std::runtime_error(std::string("cannot open the font ") + FONT_FILES[index]);
  }
  return face;
}

}  // namespace VL
