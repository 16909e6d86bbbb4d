#pragma once

#include "engine/core/Math.h"

/// Where the cells of the step map and of a chapter's map lie, in the local space of the map's content.
namespace VL::MapPositionParam {

constexpr Vec2 StepBasePos{152, 140};
constexpr Vec2 StepDistance{200, 250};
constexpr Vec2 ActBasePos{0, -94};
constexpr Vec2 ActDistance{135, -176};
constexpr Vec2 ActMarkPos{0, 66};

/// Columns go right and rows go down, both from 1.
inline Vec2 GetStepVector2Pos(int x, int y) { return StepBasePos + Vec2(x - 1, 1 - y) * StepDistance; }
inline Vec2 GetActVector2Pos(int x, int y) { return ActBasePos + Vec2(x, y - 1) * ActDistance; }
inline Vec2 GetActMarkPos(int x, int y) { return GetActVector2Pos(x, y) + ActMarkPos; }

}  // namespace VL::MapPositionParam
