#pragma once

#include <algorithm>
#include <vector>

#include "app/PartsBase.h"
#include "engine/core/Event.h"

namespace VL {

class EffectButton;
class Text;

/// Switches a list between the server's order and its reverse.
class PartsListOrder : public PartsBase {
 public:
  Event<> changed;

  template <class T>
  std::vector<T> Arrange(std::vector<T> list) const {
    if (!_isNormalOrder) std::ranges::reverse(list);
    return list;
  }

 private:
  void Bind(Binder& children) override;
  void Toggle();

  Ref<EffectButton> _orderButton;
  Ref<Text> _orderText;
  bool _isNormalOrder = true;
};

}  // namespace VL
