#pragma once

#include "engine/input/PointerHandler.h"
#include "engine/scene/Component.h"

namespace VL {

/// `<scroll>`: a clipped window onto its one child, the content, which is dragged, glides on and springs back.
///
/// Attributes: `axis` (vertical, horizontal, both), `movement` (elastic, clamped, free), `inertia`, `bar`, and `kind`,
/// the subclass to use. The drag handlers can be overridden, or called to feed the view a drag from elsewhere.
class ScrollView : public Component, public DragHandler {
 public:
  enum class Movement { Elastic, Clamped, Free };

  /// The content has moved; gives the normalised position.
  Event<Vec2> onValueChanged;

  ScrollView() { TakeRole(Role::PointerTarget); }

  Node& Content() const { return *_content; }
  Node& Viewport() const { return *_viewport; }
  bool CanScroll(Axis axis) const { return _axes[axis] != 0; }
  void SetCanScroll(Axis axis, bool can) { _axes[axis] = can ? 1 : 0; }

  /// From 0 at the left or the bottom to 1 at the right or the top.
  float NormalizedPosition(Axis axis) const;
  /// Lays the content out first, so it may follow the filling of a list at once. Stops the glide along that axis.
  void SetNormalizedPosition(Axis axis, float position);
  void ScrollToTop() { SetNormalizedPosition(Axis::Y, 1); }
  void ScrollToLeft() { SetNormalizedPosition(Axis::X, 0); }

  bool IsDragging() const { return _isDragging; }
  Vec2 Velocity() const { return _velocity; }
  void StopMovement() { _velocity = {}; }

  void Configure(Attributes& attributes) override;
  void Bind(Binder& children) override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnInitializePotentialDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  bool OnWheel(Vec2 notches) override;

 private:
  /// The content's positions along one axis at the normalised positions 0 and 1.
  struct Range {
    float atStart = 0;
    float atEnd = 0;

    float Length() const { return atStart - atEnd; }
    float Clamp(float position) const { return std::clamp(position, atEnd, atStart); }
  };

  Range RangeOf(Axis axis) const;
  float Coast(Axis axis, float position);
  void ShowBar();

  Ref<Node> _viewport;
  Ref<Node> _content;
  Ref<Node> _bar;
  Vec2 _axes{0, 1};
  Movement _movement = Movement::Elastic;
  bool _hasInertia = true;

  bool _isDragging = false;
  Vec2 _velocity;
  Vec2 _lastPosition;
  Vec2 _dragStartPoint;
  Vec2 _dragStartPosition;
};

}  // namespace VL
