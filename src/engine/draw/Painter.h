#pragma once

#include <vector>

#include "engine/draw/Bitmap.h"
#include "engine/draw/Mesh.h"
#include "engine/draw/PaintOrder.h"

namespace VL {

class Graphic;

/// Turns the scene graph into one mesh of clipped triangles on the canvas, which is all that a renderer has to draw.
/// Once it has warmed up, painting a frame in which nothing changed allocates nothing.
class Painter {
 public:
  /// `pixelScale` is the number of screen pixels to a canvas unit. The mesh holds until the next call.
  const Mesh& Paint(Node& root, float pixelScale = 1);

 private:
  void UseClip(int clip);
  bool FindCrossingPlanes(const Rect& bounds);
  void PaintGraphic(Graphic& graphic, float alpha);
  void AddTriangles(std::span<const Vertex> vertices, const Affine& toCanvas, Color tint);
  void AddDarkTint(const Mesh::Section& section, std::span<const Vertex> vertices, const Affine& toCanvas, Color tint);

  PaintOrder _order;
  Mesh _frame;
  float _pixelScale = 1;
  int _clip = PaintOrder::UNCLIPPED;
  std::vector<HalfPlane> _clipPlanes;
  std::vector<HalfPlane> _crossingPlanes;
  std::vector<Vertex> _darkened;
};

/// What the stage shows now, drawn without a display. `PictureFile::EncodePng` makes a file of it.
Bitmap Screenshot();

}  // namespace VL
