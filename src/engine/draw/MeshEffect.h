#pragma once

namespace VL {

class Mesh;

/// An enabled component that also derives from this reworks the mesh of the graphics on its node whenever that is
/// built. It calls `Graphic::SetMeshDirty` when its own settings change.
class MeshEffect {
 public:
  virtual ~MeshEffect() = default;
  virtual void ModifyMesh(Mesh& mesh) = 0;
};

}  // namespace VL
