#pragma once

#include <vector>

#include "app/PartsBase.h"

namespace VL {

class EffectButton;

/// A setting with a button for each of its values, "choice0" and up.
class PartsOptionChoice : public PartsBase {
 public:
  void Init(int value, Action<int> chosen);

 private:
  void Bind(Binder& children) override;
  void Select(int value);

  std::vector<Ref<EffectButton>> _buttons;
};

}  // namespace VL
