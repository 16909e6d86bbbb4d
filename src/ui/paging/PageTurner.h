#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace VL {

class EffectButton;

/// `<PageTurner>`: the previous and next buttons of a list that the client pages by itself.
class PageTurner : public Component {
 public:
  static constexpr int ItemNum = 10;

  /// The player has turned the page: draw `PageOf` again.
  Event<> turned;

  /// The entries of a page, counted from 1.
  template <class T>
  static std::vector<T> Slice(const std::vector<T>& list, int page) {
    const auto at = [&](int index) { return list.begin() + std::min<std::ptrdiff_t>(index, std::ssize(list)); };
    return {at((page - 1) * ItemNum), at(page * ItemNum)};
  }
  static int PageCount(std::size_t entries) { return static_cast<int>((entries + ItemNum - 1) / ItemNum); }

  /// Sets the buttons for that list and gives its current page, or its last if it is too short for that.
  template <class T>
  std::vector<T> PageOf(const std::vector<T>& list) {
    SetPageCount(PageCount(list.size()));
    return Slice(list, _currentPage);
  }
  void Rewind() { _currentPage = 1; }

 private:
  void Bind(Binder& children) override;
  void SetPageCount(int pageCount);
  void Turn(int by);

  Ref<EffectButton> _prevButton;
  Ref<EffectButton> _nextButton;
  int _currentPage = 1;
};

}  // namespace VL
