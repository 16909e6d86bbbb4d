#include "engine/layout/GridLayout.h"

#include <algorithm>

#include "engine/layout/Layout.h"
#include "engine/markup/Attributes.h"
#include "engine/markup/Registry.h"
#include "engine/scene/Node.h"

namespace VL {
namespace {

const RegisterElement<GridLayout> ELEMENT("grid");
const RegisterComponent<GridLayout> REGISTRATION("Grid");

constexpr float FIT_TOLERANCE = 0.01f;

int LinesFor(size_t cells, int perLine) { return (static_cast<int>(cells) + perLine - 1) / perLine; }

}  // namespace

void GridLayout::Configure(Attributes& attributes) {
  LayoutGroup::Configure(attributes);
  attributes("cell", _cell)("columns", _columns)("rows", _rows)("centerLast", _centerLast);
}

LayoutWish GridLayout::Measure(Axis axis) { return {.preferred = BlockLength(axis) + Padding().Total()[axis]}; }

Vec2 GridLayout::CellSize() const {
  if (_cell != Vec2()) return _cell;
  const std::vector<Node*> members = Members();
  if (members.empty()) return {};
  return {Layout::PreferredLength(*members.front(), Axis::X), Layout::PreferredLength(*members.front(), Axis::Y)};
}

void GridLayout::SetCellSize(Vec2 size) {
  _cell = size;
  GetNode().InvalidateLayout();
}

int GridLayout::Columns() const {
  if (_rows > 0) return LinesFor(Members().size(), _rows);
  if (_columns > 0) return _columns;
  const float pitch = std::max(1.0f, CellSize().x + Spacing().x);
  return std::max(1, static_cast<int>((Room(Axis::X) + Spacing().x + FIT_TOLERANCE) / pitch));
}

void GridLayout::SetColumns(int columns) {
  _columns = columns;
  _rows = 0;
  GetNode().InvalidateLayout();
}

int GridLayout::Rows() const { return _rows > 0 ? _rows : LinesFor(Members().size(), Columns()); }

float GridLayout::BlockLength(Axis axis) const {
  const int lines = axis == Axis::X ? Columns() : Rows();
  return WithGaps(axis, CellSize()[axis] * static_cast<float>(lines), lines);
}

void GridLayout::Arrange(Axis axis) {
  const float cell = CellSize()[axis];
  const float origin = AlignedStart(axis, BlockLength(axis));
  const Axis filling = _rows > 0 ? Axis::Y : Axis::X;
  const int perLine = _rows > 0 ? _rows : Columns();
  const std::vector<Node*> members = Members();
  // A short last line may stand in the middle of the block rather than at the start of its line.
  const int lastLine = static_cast<int>(members.size()) / perLine;
  const int missing = members.empty() ? 0 : (perLine - static_cast<int>(members.size()) % perLine) % perLine;
  const float shift = _centerLast && axis == filling ? static_cast<float>(missing) * (cell + Spacing()[axis]) / 2 : 0;
  int index = 0;
  for (Node* member : members) {
    const int step = axis == filling ? index % perLine : index / perLine;
    const float start = origin + static_cast<float>(step) * (cell + Spacing()[axis]);
    Place(*member, axis, index / perLine == lastLine ? start + shift : start, cell);
    ++index;
  }
}

}  // namespace VL
