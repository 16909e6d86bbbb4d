#include "ui/scroll/ScrollObjectPool.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "engine/Ui.h"
#include "engine/input/ScrollView.h"

namespace VL {
namespace {

const RegisterComponent<ScrollObjectPool> REGISTRATION("ScrollObjectPool");

constexpr Vec2 TOP_LEFT{0, 1};

}  // namespace

void ScrollObjectPool::Configure(Attributes& attributes) { attributes("childMax", _childMax)("padding", _padding); }

void ScrollObjectPool::Bind(Binder& children) { children(_view, "."); }

void ScrollObjectPool::Init(Vec2 partsSize, int columnCount, std::string_view createPartsName, bool isVertical) {
  if (columnCount < 1 || columnCount > _childMax || partsSize.x < 1 || partsSize.y < 1) {
    throw std::invalid_argument(GetNode().Path() + ": the pool cannot hold such a grid");
  }
  _partsSize = partsSize;
  _scrollPartsSize = {std::trunc(partsSize.x), std::trunc(partsSize.y)};
  _columnCount = columnCount;
  _isVertical = isVertical;
  _viewCount = _currentRow = 0;
  _viewCallback = nullptr;
  _view->SetCanScroll(Axis::X, !isVertical);
  _view->SetCanScroll(Axis::Y, isVertical);

  Node& content = _view->Content();
  content.SetAnchors(isVertical ? TOP_LEFT : Vec2{0, 0}, isVertical ? Vec2{1, 1} : TOP_LEFT);
  content.SetPivot(TOP_LEFT);
  content.DestroyChildren();
  _scrollObjectList.clear();
  for (int slot = 0; slot < _childMax; ++slot) {
    Node& cell = Instantiate(createPartsName, content);
    cell.SetName(fmt::format("PoolItem{}", slot));
    cell.SetAnchor(TOP_LEFT);
    cell.SetActive(false);
    _scrollObjectList.emplace_back(cell);
  }
}

void ScrollObjectPool::UpdateScrollData(int viewCount, Filler viewCallback, bool isNormalizeReset) {
  _viewCount = viewCount;
  _viewCallback = std::move(viewCallback);
  ResizeContent();
  if (isNormalizeReset) _isVertical ? _view->ScrollToTop() : _view->ScrollToLeft();
  _currentRow = RowAfterScroll(0);
  // Cells that make no whole line would go on showing the old list.
  for (int spare = PooledRows() * _columnCount; spare < _childMax; ++spare) {
    _scrollObjectList.at((_currentRow * _columnCount + spare) % _childMax)->SetActive(false);
  }
  for (int line = 0; line < PooledRows(); ++line) UpdateObjectPosition(_currentRow + line);
}

// The first line counts in whole units and the others as they are; with no items there is still room for one line.
void ScrollObjectPool::ResizeContent() {
  const int lastLine = (_viewCount - 1) / _columnCount;
  const float item = _partsSize[ScrollAxis()];
  Vec2 size;
  size[ScrollAxis()] = std::trunc(item) + item * static_cast<float>(lastLine) + _padding.Total()[ScrollAxis()];
  _view->Content().SetSizeDelta(size);
}

// A line counts as passed once the content has moved by a whole line more than the lines before it, margin aside.
int ScrollObjectPool::RowAfterScroll(int row) const {
  const float item = _partsSize[ScrollAxis()];
  const float scrolled = _isVertical ? _view->Content().Position().y : -_view->Content().Position().x;
  while (row > 0 && scrolled < static_cast<float>(row) * item) --row;
  while (row < _viewCount / _columnCount && scrolled > static_cast<float>(row + 1) * item) ++row;
  return row;
}

// Only the lines that the pool does not hold yet are filled, so a frame costs the same however far the list has jumped.
void ScrollObjectPool::ListScrollUpdate() {
  if (_scrollObjectList.empty()) return;
  const int before = std::exchange(_currentRow, RowAfterScroll(_currentRow));
  for (int line = 0; line < PooledRows(); ++line) {
    const int row = _currentRow + line;
    if (row < before || row >= before + PooledRows()) UpdateObjectPosition(row);
  }
}

void ScrollObjectPool::UpdateObjectPosition(int row) {
  for (int column = 0; column < _columnCount; ++column) {
    const int index = row * _columnCount + column;
    Node& cell = *_scrollObjectList.at(index % _childMax);
    const auto [across, down] = _isVertical ? std::pair(column, row) : std::pair(row, column);
    const Vec2 middle = _scrollPartsSize * Vec2{static_cast<float>(across) + 0.5f, static_cast<float>(down) + 0.5f};
    cell.SetPosition(Vec2{_padding.left + middle.x, -_padding.top - middle.y} +
                     cell.Size() * (cell.Pivot() - Vec2{0.5f, 0.5f}));
    cell.SetActive(index < _viewCount);
    if (index < _viewCount) _viewCallback(cell, index);
  }
}

}  // namespace VL
