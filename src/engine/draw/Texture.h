#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/draw/Bitmap.h"

namespace VL {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture to draw with. Its size is known at once; its pixels are made when it is first drawn, so a game that runs
/// without a display never decodes anything.
class Texture {
 public:
  /// Null unless `bytes` is a PNG or JPEG file.
  static TexturePtr FromBytes(std::string bytes);

  Texture(int width, int height, std::function<Bitmap()> makePixels);

  int Width() const { return _width; }
  int Height() const { return _height; }

  /// Swaps in another file, for everything that shows this texture. False, and no change, unless it is a picture.
  bool Replace(std::string bytes);

  const Bitmap& Pixels() const;
  Bitmap& EditPixels();
  /// Changes whenever the pixels do.
  unsigned Revision() const { return _revision; }

  /// The same picture with inverted colours, which a dark tint is added through.
  const TexturePtr& Negative() const;
  /// The same shape in plain white, for glows and flashes.
  const TexturePtr& Silhouette() const;

 private:
  void Touch();
  TexturePtr Recoloured(Pixel (*recolour)(Pixel)) const;

  int _width;
  int _height;
  std::function<Bitmap()> _makePixels;
  mutable std::optional<Bitmap> _pixels;
  mutable TexturePtr _negative;
  mutable TexturePtr _silhouette;
  unsigned _revision = 0;
};

}  // namespace VL
