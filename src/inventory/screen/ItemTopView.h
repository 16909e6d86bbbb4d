#pragma once

#include "app/screen/BView.h"

namespace VL {

class ItemTopModel;
class Node;

/// A button for each of the inventory's lists.
class ItemTopView : public BView {
 public:
  void Bind(Binder& children) override;
  void SetData(const ItemTopModel& model);

 private:
  Ref<Node> _buttons;
};

}  // namespace VL
