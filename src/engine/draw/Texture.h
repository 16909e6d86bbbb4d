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

  /// Kept until `ReleasePixels`.
  const Bitmap& Pixels() const;
  /// From then on the pixels are only these, and are kept.
  Bitmap& EditPixels();
  /// The pixels, made for the occasion when they are not kept.
  Bitmap CopyPixels() const;
  /// Changes whenever the pixels do.
  unsigned Revision() const { return _revision; }

  /// For a renderer that holds its own copy of the pixels: frees them, unless they were edited and so cannot be made
  /// again. Pixels() makes them again, for as long as the next release.
  void ReleasePixels() const;
  bool IsReleased() const { return _isReleased; }

  /// Whether nothing behind the picture shows through any of its pixels.
  bool IsOpaque() const;

  /// The same picture with inverted colours, which a dark tint is added through.
  const TexturePtr& Negative() const;
  /// The same shape in plain white, for glows and flashes.
  const TexturePtr& Silhouette() const;

 private:
  using Maker = std::shared_ptr<const std::function<Bitmap()>>;

  void Touch();
  TexturePtr Recoloured(Pixel (*recolour)(Pixel)) const;

  int _width;
  int _height;
  // Shared with the recoloured copies, which make their pixels from it again.
  Maker _makePixels;
  mutable std::optional<Bitmap> _pixels;
  mutable TexturePtr _negative;
  mutable TexturePtr _silhouette;
  mutable std::optional<bool> _isOpaque;
  unsigned _revision = 0;
  bool _isEdited = false;
  mutable bool _isReleased = false;
};

}  // namespace VL
