#pragma once

#include <cstddef>

#include "engine/core/Math.h"
#include "engine/draw/Mesh.h"

namespace VL {

/// The first section of `frame` that can show: whatever is drawn before an opaque picture laid over the whole of `area`
/// is hidden under it. `toArea` takes the frame's coordinates to those of `area`.
size_t FirstSectionSeen(const Mesh& frame, const Affine& toArea, const Rect& area);

}  // namespace VL
