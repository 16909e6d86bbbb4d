#pragma once

#include "engine/layout/LayoutGroup.h"

namespace VL {

/// `<row>` and `<column>`: children from left to right or from top to bottom.
class LinearLayout : public LayoutGroup {
 public:
  explicit LinearLayout(Axis direction = Axis::X);

  void Configure(Attributes& attributes) override;
  LayoutWish Measure(Axis axis) override;
  void SetDirection(Axis direction);

 private:
  void Arrange(Axis axis) override;
  void ArrangeAlong();
  void ArrangeAcross(Axis axis);
  float Share(const Node& member) const;
  bool Spans(const Node& member, Axis axis) const;

  Axis _direction;
  bool _stretch = false;
};

}  // namespace VL
