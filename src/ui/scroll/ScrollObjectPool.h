#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace VL {

class ScrollView;

/// `<pool>`: a long grid shown with a fixed number of cells, which are moved and refilled as it scrolls. The node is
/// also the `ScrollView`. Attributes: `childMax` (the cells; enough for the lines in view and one more) and `padding`.
///
///     _pool->Init({170, 190}, 4, "PartsItemIcon", true);
///     _pool->UpdateScrollData(count, {this, [this](Node& cell, int index) { ... }}, true);
class ScrollObjectPool : public Component {
 public:
  using Filler = Action<Node&, int>;

  /// Makes the cells anew, each in the middle of a slot of `partsSize`. `columnCount` runs across the scroll axis.
  void Init(Vec2 partsSize, int columnCount, std::string_view createPartsName, bool isVertical);
  /// Refills the cells; with `isNormalizeReset` the list goes back to its start.
  void UpdateScrollData(int viewCount, Filler viewCallback, bool isNormalizeReset);
  const std::vector<Ref<Node>>& scrollObjectList() const { return _scrollObjectList; }
  ScrollView& View() const { return *_view; }

  void Configure(Attributes& attributes) override;
  void Bind(Binder& children) override;
  void LateUpdate() override { ListScrollUpdate(); }

 private:
  int PooledRows() const { return _childMax / _columnCount; }
  Axis ScrollAxis() const { return _isVertical ? Axis::Y : Axis::X; }
  void ResizeContent();
  int RowAfterScroll(int row) const;
  void ListScrollUpdate();
  void UpdateObjectPosition(int row);

  Ref<ScrollView> _view;
  std::vector<Ref<Node>> _scrollObjectList;
  int _childMax = 30;
  int _columnCount = 1;
  Insets _padding;
  /// As given, and in whole units for placing the cells.
  Vec2 _partsSize;
  Vec2 _scrollPartsSize;
  bool _isVertical = true;
  int _viewCount = 0;
  Filler _viewCallback;
  /// The first line that the pool holds.
  int _currentRow = 0;
};

}  // namespace VL
