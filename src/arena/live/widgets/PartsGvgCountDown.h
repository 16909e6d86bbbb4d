#pragma once

#include "app/PartsBase.h"

namespace VL {

class Image;

/// The big number of the countdown before a round, which swells and fades within its second.
class PartsGvgCountDown : public PartsBase {
 public:
  static Ref<PartsGvgCountDown> Create(Node& parent);

  /// Hides it.
  void Init();
  /// Shows `number` afresh; the last one stays, faded, until the screen hides the widget.
  void UpdateTime(int number);

 private:
  void Bind(Binder& children) override;

  Ref<Image> _countDownImage;
  Ref<Node> _countDownRect;
};

}  // namespace VL
