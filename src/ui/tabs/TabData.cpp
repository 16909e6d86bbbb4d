/*
 * Runs one tab button: its count of new entries, its tap action and its selected look. That look
 * comes in two separate forms, a fading highlight with a lit name, or a swapped sprite with a
 * changed sibling order.
 */
#include "ui/tabs/TabData.h"

#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "ui/ColorUtils.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<TabData> REGISTRATION("TabData");

constexpr float FADE_TIME = 0.1f;

}  // namespace

void TabData::Bind(Binder& children) {
  children(obj, ".")(objImage, "highlight")(nameText, "label")(_balloon, "balloon")(_valueText, "count");
  // The highlight's alpha at binding decides the name's look, so the two agree before Init is
  // called.
  SetNameLit(objImage->Alpha() > 0);
}

void TabData::Init(int newCount, Action<> selectAction, bool isSetButtonColor) {
  if (isSetButtonColor) {
    // A fade still running would overwrite the alpha set next.
    Tween::Kill(objImage);
    objImage->SetAlpha(0);
  }
  SetNameLit(false);
  SetNewCount(newCount);
  obj->SetOnClick(std::move(selectAction));
  if (isSetButtonColor) obj->OnClick(this, [this] { SetTabSelect(true); });
}

void TabData::SetNewCount(int newCount) {
  _balloon->SetActive(newCount >= 1);
  if (newCount >= 1) _valueText->SetText(std::to_string(newCount));
}

void TabData::SetTabSelect(bool isSelect) {
  // Quick changes of selection must not leave two fades pulling the alpha in opposite directions.
  Tween::Kill(objImage);
  Tween::Fade(objImage, isSelect ? 1 : 0, FADE_TIME);
  SetNameLit(isSelect);
}

void TabData::SetRaised(bool isSelect) {
  isSelect ? GetNode().SetAsLastSibling() : GetNode().SetAsFirstSibling();
  obj->MainTex()->LoadSprite(isSelect ? "Textures/ui/guild/tab_green_1" : "Textures/ui/guild/tab_green_2");
  obj->InitTextColor(isSelect ? Color::WHITE : Color::GRAY);
}

void TabData::SetNameLit(bool lit) {
  nameText->SetColor(lit ? Color::WHITE : ColorUtils::TextDarkBrownColor);
  nameText->SetOutlineEnabled(lit);
}

}  // namespace VL
