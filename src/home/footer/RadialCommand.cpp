/*
 * Places and animates the round buttons of the radial menu. Add binds a button's parts and appends
 * it to a set, so the order of the calls gives each button its place in the fan. Slide moves a set
 * out or in over a short time, while CloseRadialCommand ends the motion and hides the set at once.
 */
#include "home/footer/RadialCommand.h"

#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "ui/ColorUtils.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

// Places in the open fan from left to right, the third being the top, as offsets from the point
// where closed buttons rest.
constexpr Vec2 GoalPos[] = {{-254, 82}, {-128, 208}, {0, 334}, {128, 208}, {254, 82}};
constexpr float OPEN_TIME = 0.1f;
constexpr float CLOSE_TIME = 0.05f;

// A set is centred in the fan; one of even size leaves the top empty.
Vec2 PlaceOf(size_t index, size_t count) {
  // Five buttons give start 0 and fill every place. Three give 3 / 2 = 1, so places 1, 2 and 3.
  // Two also start at 1, but the second skips the top, so places 1 and 3.
  const size_t start = count % std::size(GoalPos) / 2;
  const bool skipsTop = count % 2 == 0 && index >= count / 2;
  return GoalPos[start + index + (skipsTop ? 1 : 0)];
}

std::string PictureOf(std::string_view name) { return fmt::format("Textures/ui/footer/{}", name); }

}  // namespace

void RadialButton::SetLook(std::string_view base, std::string_view icon, bool isLit) const {
  button->MainTex()->LoadSprite(PictureOf(base));
  iconImage->LoadSprite(PictureOf(icon));
  nameBase->LoadSprite(PictureOf(isLit ? "radial_ribbon_2" : "radial_ribbon"));
  nameText->SetColor(isLit ? ColorUtils::TextDynamisBlueColor : Color::WHITE);
}

RadialButton RadialCommand::Add(Binder& children, RadialType type, std::string_view id, Action<> clickAction) {
  const auto under = [id](std::string_view child) { return fmt::format("{}/{}", id, child); };
  RadialButton parts;
  children(parts.button, id)(parts.iconImage, under("icon"));
  children(parts.nameBase, under("nameBase"))(parts.nameText, under("name"));
  parts.button->SetOnClick(std::move(clickAction));
  _sets[static_cast<size_t>(type)].push_back(parts.button);
  return parts;
}

void RadialCommand::Slide(RadialType type, bool isOpen) const {
  const auto& set = SetOf(type);
  for (size_t i = 0; i < set.size(); ++i) {
    // Copied by value into the callbacks, since they run after the loop has moved on.
    const Ref<EffectButton> button = set[i];
    // A second tap can come while the set is still moving. The earlier motion must end first, or
    // two would pull the button opposite ways.
    Tween::KillMotion(button);
    button->SetInteractable(false);
    if (isOpen) {
      button->SetActive(true);
      Tween::Move(button, PlaceOf(i, set.size()), OPEN_TIME).OnComplete(button, [button] {
        button->SetInteractable(true);
      });
    } else {
      Tween::Move(button, {}, CLOSE_TIME).OnComplete(button, [button] { button->SetActive(false); });
    }
  }
}

void RadialCommand::CloseRadialCommand(RadialType type) const {
  for (const Ref<EffectButton>& button : SetOf(type)) {
    Tween::KillMotion(button, true);
    // Position and state are set after the motion has ended, so they hold however far it had come.
    button->GetNode().SetPosition({});
    button->SetActive(false);
    button->SetInteractable(false);
  }
}

}  // namespace VL
