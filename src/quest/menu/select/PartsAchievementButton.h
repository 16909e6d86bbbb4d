#pragma once

#include <array>

#include "app/PartsBase.h"

namespace VL {

class Graphic;

/// The switch for the acts' completion rates. While it is on, its two colours change places.
class PartsAchievementButton : public PartsBase {
 public:
  void ChangeColor(bool isAchieveOn);

 private:
  void Bind(Binder& children) override;

  Ref<Graphic> _buttonCover;
  /// The rim, the crown and the label.
  std::array<Ref<Graphic>, 3> _marks;
};

}  // namespace VL
