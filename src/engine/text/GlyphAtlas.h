#pragma once

#include <utility>

#include "engine/draw/Mesh.h"
#include "engine/draw/Texture.h"

namespace VL {

/// Packs glyph pictures onto shared textures, shelf by shelf, so that a text is drawn in one go.
class GlyphAtlas {
 public:
  static constexpr Pixel BLANK{255, 255, 255, 0};

  std::pair<TexturePtr, UvBox> Add(const Bitmap& glyph);
  /// Whether so many pages were filled that it is time to start afresh.
  bool IsCrowded() const { return _pageCount > MAX_PAGES; }

 private:
  static constexpr int PAGE_SIZE = 1024;
  static constexpr int MAX_PAGES = 12;

  void StartShelf();
  void StartPage();

  TexturePtr _page;
  int _pageCount = 0;
  int _x = 0;
  int _shelfTop = 0;
  int _shelfHeight = 0;
};

}  // namespace VL
