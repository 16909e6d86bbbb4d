#pragma once

#include "app/PartsBase.h"

namespace VL {

/// The ring that turns under the member whose command is being entered.
class PartsAttackerCircle : public PartsBase {
 public:
  void SetEnable();
  void SetDisable();

 private:
  void Bind(Binder& children) override;
  void Update() override;

  Ref<Node> _attackerCircleImage;
  float _rotationZ = 0;
};

}  // namespace VL
