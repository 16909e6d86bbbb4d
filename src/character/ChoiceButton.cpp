/*
 * Gives a button its chosen or unchosen look: one of two sprites, with white or dark brown ink
 * shared by the label and the optional icon. It remembers nothing, so when a choice moves, the
 * caller must run it for both the old button and the new one.
 */
#include "character/ChoiceButton.h"

#include "engine/draw/Image.h"
#include "engine/scene/Node.h"
#include "ui/ColorUtils.h"
#include "ui/EffectButton.h"

namespace VL {

void ShowAsChosen(EffectButton& button, bool isChosen) {
  const Color ink = isChosen ? Color::WHITE : ColorUtils::TextDarkBrownColor;
  button.MainTex()->LoadSprite(isChosen ? "Textures/common/button/square_btn_3"
                                        : "Textures/common/button/square_btn_1");
  button.InitTextColor(ink);
  if (const Ref<Node> iconNode = button.GetNode().Find("Icon")) {
    Image& icon = *iconNode->GetComponent<Image>();
    icon.SetColor(ink);
    // A dark sign needs a light ground to stand out from.
    icon.SetDarkTint(isChosen ? Color::BLACK : Color::WHITE);
  }
}

}  // namespace VL
