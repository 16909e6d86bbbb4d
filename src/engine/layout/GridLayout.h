#pragma once

#include "engine/layout/LayoutGroup.h"

namespace VL {

/// `<grid>`: children in cells of one size, line by line. With a fixed number of rows it fills column by column.
/// `centerLast="true"` centres a last line that is not full.
class GridLayout : public LayoutGroup {
 public:
  GridLayout() : LayoutGroup({0, 1}) {}

  void Configure(Attributes& attributes) override;
  LayoutWish Measure(Axis axis) override;

  /// The size of the first child unless one was set.
  Vec2 CellSize() const;
  void SetCellSize(Vec2 size);
  int Columns() const;
  /// 0 for as many as fit.
  void SetColumns(int columns);

 private:
  void Arrange(Axis axis) override;
  int Rows() const;
  float BlockLength(Axis axis) const;

  Vec2 _cell;
  int _columns = 0;
  int _rows = 0;
  bool _centerLast = false;
};

}  // namespace VL
