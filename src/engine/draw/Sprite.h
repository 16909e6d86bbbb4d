#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/draw/Mesh.h"
#include "engine/draw/Texture.h"

namespace VL {

class Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

/// A named picture: a texture or a part of one. One pixel is one canvas unit.
class Sprite {
 public:
  /// In pixels from the top left corner.
  struct Region {
    float x = 0, y = 0, width = 0, height = 0;
  };

  /// Null unless `bytes` is a PNG or JPEG file. A path as the name is cut down to its last item.
  static SpritePtr FromBytes(std::string_view name, std::string bytes);

  /// Shows the whole texture, whatever size that is replaced by.
  Sprite(std::string name, TexturePtr texture, Insets border = {});

  /// A part of this sprite, sharing its texture.
  SpritePtr Part(Region region, std::string name = {}) const;

  /// The file's name, without folder or extension.
  const std::string& Name() const { return _name; }
  const TexturePtr& GetTexture() const { return _texture; }
  /// The edges that keep their size when the picture is stretched.
  const Insets& Border() const { return _border; }
  Region GetRegion() const;
  Vec2 Size() const;
  UvBox Uv() const;

  /// The convex outline of the opaque pixels, anticlockwise, from (0, 0) at the bottom left to (1, 1). Decodes.
  const std::vector<Vec2>& Outline() const;

 private:
  std::string _name;
  TexturePtr _texture;
  Insets _border;
  std::optional<Region> _part;
  mutable std::optional<std::vector<Vec2>> _outline;
};

}  // namespace VL
