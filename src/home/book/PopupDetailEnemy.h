#pragma once

#include <vector>

#include "inventory/detail/PopupDetailBase.h"

namespace VL {

class Text;
struct StructEnemy;

/// An enemy of the picture book, which moves when it is tapped.
class PopupDetailEnemy : public PopupDetailBase {
 public:
  static Ref<PopupDetailEnemy> Create() { return Popup::Create<PopupDetailEnemy>(); }

  void Init(const std::vector<const StructEnemy*>& enemyList, int index);

 private:
  void Bind(Binder& children) override;
  void ShowFigure(const StructEnemy& enemy);

  Ref<Text> _enemyName;
  Ref<Text> _detailText;
  Ref<Node> _figureHolder;
};

}  // namespace VL
