/*
 * Keeps a recipe for the pixels rather than the pixels themselves: Replace reads just the header
 * and stores a function that decodes the file on demand. Pixels runs it and keeps the result,
 * CopyPixels runs it without keeping, and ReleasePixels drops what can be made again. Editing ends
 * that, since the recipe no longer matches. Each change goes through Touch, which discards
 * everything derived from the old pixels.
 */
#include "engine/draw/Texture.h"

#include <algorithm>
#include <utility>

#include "base/Faults.h"
#include "engine/draw/PictureFile.h"

namespace VL {
namespace {

// Filtering mixes in the colour of invisible neighbours; left black, they would draw a dark rim round every shape.
void BleedColours(Bitmap& bitmap) {
  // Alpha stays 0, so a filled pixel never passes its colour on and the bleed is one pixel deep:
  // beside {200, 0, 0, 255}, a clear pixel becomes {200, 0, 0, 0}.
  const auto bleed = [](Pixel& first, Pixel& second) {
    if (first.a == 0 && second.a != 0) first = {second.r, second.g, second.b, 0};
    if (second.a == 0 && first.a != 0) second = {first.r, first.g, first.b, 0};
  };
  Pixel* row = bitmap.pixels.data();
  for (int y = 0; y < bitmap.height; ++y, row += bitmap.width) {
    for (int x = 0; x < bitmap.width; ++x) {
      if (x > 0) bleed(row[x], row[x - 1]);
      if (y > 0) bleed(row[x], row[x - bitmap.width]);
    }
  }
}

Bitmap DecodeOrBlank(const std::string& bytes, int width, int height) {
  auto bitmap = PictureFile::Decode(bytes);
  // The size was promised from the header before decoding, so the bitmap must match it whatever
  // the file holds.
  if (!bitmap || bitmap->width != width || bitmap->height != height) {
    Faults::Report("a picture file is damaged");
    return Bitmap(width, height);
  }
  BleedColours(*bitmap);
  return std::move(*bitmap);
}

}  // namespace

TexturePtr Texture::FromBytes(std::string bytes) {
  auto texture = std::make_shared<Texture>(0, 0, nullptr);
  return texture->Replace(std::move(bytes)) ? texture : nullptr;
}

Texture::Texture(int width, int height, std::function<Bitmap()> makePixels)
    : _width(width),
      _height(height),
      _makePixels(std::make_shared<const std::function<Bitmap()>>(std::move(makePixels))) {}

bool Texture::Replace(std::string bytes) {
  const auto header = PictureFile::ReadHeader(bytes);
  if (!header) return false;
  _width = header->width;
  _height = header->height;
  // A new function object, not a change to the old one: recoloured copies already handed out share
  // the old one and keep showing the former picture.
  _makePixels = std::make_shared<const std::function<Bitmap()>>(
      [width = _width, height = _height, bytes = std::move(bytes)] { return DecodeOrBlank(bytes, width, height); });
  _pixels.reset();
  _isEdited = false;
  Touch();
  return true;
}

const Bitmap& Texture::Pixels() const {
  if (!_pixels) _pixels = (*_makePixels)();
  return *_pixels;
}

Bitmap& Texture::EditPixels() {
  Pixels();
  _isEdited = true;
  // Counts this call, not the writes that follow, so ask again for each round of edits instead of
  // keeping the reference.
  Touch();
  return *_pixels;
}

Bitmap Texture::CopyPixels() const { return _pixels ? *_pixels : (*_makePixels)(); }

void Texture::ReleasePixels() const {
  _isReleased = true;
  if (!_isEdited) _pixels.reset();
}

bool Texture::IsOpaque() const {
  if (!_isOpaque) {
    // Must be read before Pixels(), which fills `_pixels`.
    const bool wasMade = _pixels.has_value();
    _isOpaque = std::ranges::all_of(Pixels().pixels, [](Pixel pixel) { return pixel.a == 255; });
    // Made only to be looked at, for a renderer that holds its own copy.
    if (!wasMade && _isReleased) ReleasePixels();
  }
  return *_isOpaque;
}

const TexturePtr& Texture::Negative() const {
  if (!_negative) {
    _negative = Recoloured([](Pixel p) { return Pixel{uint8_t(~p.r), uint8_t(~p.g), uint8_t(~p.b), p.a}; });
  }
  return _negative;
}

const TexturePtr& Texture::Silhouette() const {
  if (!_silhouette) _silhouette = Recoloured([](Pixel p) { return Pixel{255, 255, 255, p.a}; });
  return _silhouette;
}

void Texture::Touch() {
  ++_revision;
  _isOpaque.reset();
  _negative.reset();
  _silhouette.reset();
}

TexturePtr Texture::Recoloured(Pixel (*recolour)(Pixel)) const {
  const auto recoloured = [recolour](Bitmap bitmap) {
    for (Pixel& pixel : bitmap.pixels) pixel = recolour(pixel);
    return bitmap;
  };
  if (!_isEdited) {
    auto texture =
        std::make_shared<Texture>(_width, _height, [recoloured, make = _makePixels] { return recoloured((*make)()); });
    // Spares the copy a second decode when the pixels are at hand.
    if (_pixels) texture->_pixels = recoloured(*_pixels);
    return texture;
  }
  // Edited pixels exist only here, and may change again; the copy is of them as they are now.
  auto texture = std::make_shared<Texture>(_width, _height, nullptr);
  texture->_pixels = recoloured(*_pixels);
  texture->_isEdited = true;
  return texture;
}

}  // namespace VL
