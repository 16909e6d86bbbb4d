/*
 * Shows one value as text with a status icon, with a coloured element badge, or as dashes with
 * neither. The three public ways of showing all end in Show, which sets the visibility of both
 * icon and badge each time, so the same part can be switched from one form to another.
 */
#include "inventory/parts/PartsEquipmentValue.h"

#include "assets/AssetPaths.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "ui/ColorUtils.h"

namespace VL {
namespace {

const RegisterComponent<PartsEquipmentValue> REGISTRATION("PartsEquipmentValue");

}  // namespace

void PartsEquipmentValue::Bind(Binder& children) {
  children(_valueIcon, "icon")(_elementBG, "badge")(_elementIcon, "element")(_valueText, "value");
}

void PartsEquipmentValue::ShowStatus(ECharacterStatus status, std::string_view value) {
  _valueIcon->LoadSprite(AssetPaths::GetStatusIconPath(status) + "_1");
  Show(true, false, value);
}

void PartsEquipmentValue::ShowElement(ECharacterStatus element, std::string_view value) {
  _elementBG->SetColor(ColorUtils::GetElementColor(element));
  _elementIcon->LoadSprite(AssetPaths::GetElement(element));
  Show(false, true, value);
}

void PartsEquipmentValue::ShowNothing() { Show(false, false, "---"); }

// The colour stays until it is set again; showing another value does not reset it.
void PartsEquipmentValue::SetValueColor(Color color) { _valueText->SetColor(color); }

void PartsEquipmentValue::Show(bool hasIcon, bool hasBadge, std::string_view value) {
  _valueIcon->SetActive(hasIcon);
  _elementBG->SetActive(hasBadge);
  _valueText->SetText(value);
}

}  // namespace VL
