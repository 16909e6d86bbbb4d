#include "engine/draw/Texture.h"

#include <utility>

#include "base/Faults.h"
#include "engine/draw/PictureFile.h"

namespace VL {
namespace {

// Filtering mixes in the colour of invisible neighbours; left black, they would draw a dark rim round every shape.
void BleedColours(Bitmap& bitmap) {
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
    : _width(width), _height(height), _makePixels(std::move(makePixels)) {}

bool Texture::Replace(std::string bytes) {
  const auto header = PictureFile::ReadHeader(bytes);
  if (!header) return false;
  _width = header->width;
  _height = header->height;
  _makePixels = [this, bytes = std::move(bytes)] { return DecodeOrBlank(bytes, _width, _height); };
  _pixels.reset();
  Touch();
  return true;
}

const Bitmap& Texture::Pixels() const {
  if (!_pixels) _pixels = _makePixels();
  return *_pixels;
}

Bitmap& Texture::EditPixels() {
  Pixels();
  Touch();
  return *_pixels;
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
  _negative.reset();
  _silhouette.reset();
}

TexturePtr Texture::Recoloured(Pixel (*recolour)(Pixel)) const {
  auto texture = std::make_shared<Texture>(_width, _height, nullptr);
  texture->_pixels = Pixels();
  for (Pixel& pixel : texture->_pixels->pixels) pixel = recolour(pixel);
  return texture;
}

}  // namespace VL
