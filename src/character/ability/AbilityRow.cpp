/*
 * Fills a popup line whose parts `Bind` finds by their child names. Text, icon and ground are set
 * separately, so `Show` leaves the icon's picture and the ground's colour as they were.
 */
#include "character/ability/AbilityRow.h"

#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"

namespace VL {
namespace {
const RegisterComponent<AbilityRow> REGISTRATION("AbilityRow");
}  // namespace

void AbilityRow::Bind(Binder& children) { children(_ground, ".")(_icon, "icon")(_name, "name")(_value, "value"); }

void AbilityRow::Show(std::string_view name, std::string_view value, Color ink) {
  _name->SetText(name);
  _value->SetText(value);
  _icon->SetColor(ink);
  _name->SetColor(ink);
  _value->SetColor(ink);
}

void AbilityRow::SetIcon(std::string_view path) {
  _icon->SetActive(!path.empty());
  if (!path.empty()) _icon->LoadSprite(path);
}

void AbilityRow::SetGround(Color color) { _ground->SetColor(color); }

}  // namespace VL
