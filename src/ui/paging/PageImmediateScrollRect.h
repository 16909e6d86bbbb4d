#pragma once

#include "ui/paging/Pager.h"

namespace VL {

class BlurEdge;

/// `<pager kind="PageImmediateScrollRect">`: the pages stay still under the finger, and a long enough drag cross-fades
/// to the next. The `BlurEdge`s named by `leftArrow` and `rightArrow`, which may lie beside the pager, glow meanwhile.
class PageImmediateScrollRect : public Pager {
 public:
  static constexpr float DecideStrength = 100;

  /// The page that is shown.
  int prevPageIndex = 0;

  int GetPageNow() const override { return prevPageIndex; }
  /// `isDelay` has no effect.
  void SetPageIndex(int pageIndex, bool isDelay) override;
  /// After the pages have changed.
  void UpdateContent() { SetAlpha(); }
  /// The same, but back on the first page, whichever was shown.
  void Rewind();
  /// Hides all pages, and fades the current one in.
  void SetAlpha();

  void Configure(Attributes& attributes) override;
  void Bind(Binder& children) override;
  void Awake() override { UpdateContent(); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void Show(int page);
  void LightArrows(float left, float right);

  std::string _leftArrowId;
  std::string _rightArrowId;
  Ref<BlurEdge> _leftArrow;
  Ref<BlurEdge> _rightArrow;
  float _dragAmount = 0;
};

}  // namespace VL
