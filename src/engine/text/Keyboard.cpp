/*
 * Runs the focused field's private handlers inside Guarded, which thus also encloses the listeners
 * that Insert and Press may call.
 */
#include "engine/text/Keyboard.h"

#include "engine/core/Guarded.h"
#include "engine/text/InputField.h"

namespace VL {

void Keyboard::Type(std::string_view text) {
  if (_focused) Guarded([&] { _focused->Insert(text); });
}

void Keyboard::Compose(std::string_view text) {
  if (_focused) Guarded([&] { _focused->Compose(text); });
}

void Keyboard::Press(Key key) {
  if (_focused) Guarded([&] { _focused->Press(key); });
}

}  // namespace VL
