#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/draw/Mesh.h"
#include "engine/rig/RigMotion.h"

namespace VL {

struct RigData;
using RigDataPtr = std::shared_ptr<const RigData>;

/// A figure or an effect as the packer publishes it (docs/art.md): bones, their pictures in one atlas, and motions.
struct RigData {
  struct Bone {
    std::string name;
    std::optional<size_t> parent;
    /// The point that it turns about, on the figure as drawn, with y up.
    Vec2 pivot;
    float alpha = 1;
    /// Where its picture is on the figure as drawn; empty if it has none.
    Rect box;
    UvBox uv;
    Blend blend = Blend::Normal;
  };

  /// From the contents of PATH.rig and PATH.png. Bad data is reported as a fault, and gives null.
  static RigDataPtr FromBytes(std::string_view name, std::string_view text, std::string atlas);
  /// Reads both files through the engine's asset sources. Missing ones are reported too.
  static RigDataPtr Load(std::string_view path);

  std::optional<size_t> FindBone(std::string_view boneName) const;
  const RigMotion* FindMotion(std::string_view motionName) const;

  std::string name;
  std::shared_ptr<Texture> texture;
  /// In drawing order.
  std::vector<Bone> bones;
  /// Indices into `bones`, each parent before its children.
  std::vector<size_t> parentsFirst;
  std::vector<RigMotion> motions;
};

}  // namespace VL
