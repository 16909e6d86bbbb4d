#pragma once

#include "app/PartsBase.h"

namespace VL {

/// A spinner, which turns for as long as it is shown.
class PartsLoading : public PartsBase {
 public:
  static Ref<PartsLoading> Create(Node& parent);

 private:
  void Bind(Binder& children) override;
  void OnEnable() override;
  Task Spin();

  Ref<Node> _tip;
  int _index = 0;
};

}  // namespace VL
