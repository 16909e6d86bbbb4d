#pragma once

#include <array>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/draw/Mesh.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace VL {

class GlyphAtlas;

enum class Typeface { Sans, SansBold, Serif };

/// A glyph's picture in the atlas: white, with the shape in its alpha.
struct GlyphPicture {
  std::shared_ptr<Texture> page;  // null for a blank
  UvBox uv;
  Vec2 min, max;  // in pixels from the pen on the baseline, y up
};

/// The game's typefaces. Measuring needs no pictures; a glyph is only rasterised when it is drawn.
class FontSet {
 public:
  /// The set lives for as long as some text uses it.
  static std::shared_ptr<FontSet> Shared();

  FontSet();
  ~FontSet();

  bool HasGlyph(char32_t character);
  /// As a share of the font size.
  float Advance(Typeface typeface, char32_t character);
  /// `spread` thickens the shape by that many pixels all round, for outlines.
  const GlyphPicture& Picture(Typeface typeface, char32_t character, float pixelSize, float spread);

 private:
  struct Face {
    FT_FaceRec_* handle = nullptr;
    std::unordered_map<char32_t, float> advances;
  };

  Face& Open(Typeface typeface);

  std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> _library;
  std::array<Face, 3> _faces;
  std::unique_ptr<GlyphAtlas> _atlas;
  std::map<std::tuple<Typeface, char32_t, float, float>, GlyphPicture> _pictures;
};

}  // namespace VL
