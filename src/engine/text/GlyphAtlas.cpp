/*
 * Fills one page at a time, left to right in shelves. Add is the only way in; a full page is
 * simply let go and lives on through the pointers already handed out.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>

namespace VL {

std::pair<TexturePtr, UvBox> GlyphAtlas::Add(const Bitmap& glyph) {
  // A glyph larger than a page is cropped to it.
  const int width = std::min(glyph.width, PAGE_SIZE), height = std::min(glyph.height, PAGE_SIZE);
  if (_x + width > PAGE_SIZE) StartShelf();
  // Checked after the shelf, because a new shelf moves _shelfTop down.
  if (!_page || _shelfTop + height > PAGE_SIZE) StartPage();

  Bitmap& pixels = _page->EditPixels();
  for (int y = 0; y < height; ++y) std::copy_n(&glyph.At(0, y), width, &pixels.At(_x, _shelfTop + y));
  const auto share = [](int position) { return static_cast<float>(position) / PAGE_SIZE; };
  const UvBox uv{share(_x), share(_shelfTop), share(_x + width), share(_shelfTop + height)};
  _x += width;
  _shelfHeight = std::max(_shelfHeight, height);
  return {_page, uv};
}

void GlyphAtlas::StartShelf() {
  // The tallest glyph so far sets the shelf's height.
  _shelfTop += std::exchange(_shelfHeight, 0);
  _x = 0;
}

void GlyphAtlas::StartPage() {
  _page = std::make_shared<Texture>(PAGE_SIZE, PAGE_SIZE, [] { return Bitmap(PAGE_SIZE, PAGE_SIZE, BLANK); });
  ++_pageCount;
  _x = _shelfTop = _shelfHeight = 0;
}

}  // namespace VL
