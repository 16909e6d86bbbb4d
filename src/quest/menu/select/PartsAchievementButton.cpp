/*
 * Recolours the completion-rate switch. One flag gives the cover and its marks opposite colours
 * out of the same pair, so the marks stand out from the cover in either state.
 */
#include "quest/menu/select/PartsAchievementButton.h"

#include "engine/Ui.h"
#include "engine/draw/Graphic.h"
#include "ui/ColorUtils.h"

namespace VL {
namespace {
const RegisterComponent<PartsAchievementButton> REGISTRATION("PartsAchievementButton");
}

void PartsAchievementButton::Bind(Binder& children) {
  children(_buttonCover, "cover")(_marks[0], ".")(_marks[1], "crown")(_marks[2], "caption");
}

void PartsAchievementButton::ChangeColor(bool isAchieveOn) {
  _buttonCover->SetColor(isAchieveOn ? ColorUtils::TextDarkBrownColor : Color::WHITE);
  for (const Ref<Graphic>& mark : _marks) mark->SetColor(isAchieveOn ? Color::WHITE : ColorUtils::TextDarkBrownColor);
}

}  // namespace VL
