#pragma once

#include "engine/draw/Bitmap.h"

namespace VL {

class Mesh;

/// Draws a frame over black with no display, one pixel to a canvas unit. SDL's own software renderer does not filter
/// textures and leaves seams between triangles; this one follows a graphics card's rules, so pictures match the window.
Bitmap RenderInSoftware(const Mesh& frame, int width, int height);

}  // namespace VL
