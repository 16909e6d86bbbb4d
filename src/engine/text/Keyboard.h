#pragma once

#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace VL {

class InputField;

/// `Enter` breaks the line in a multi-line field and ends any other edit; `Submit` always ends it.
enum class Key { Enter, Submit, Escape, Backspace, Delete, Left, Right, Up, Down, Home, End };

/// Passes what is typed to the input field that is being edited. Without one, nothing happens.
class Keyboard : public Service {
 public:
  static Keyboard& Inst() { return Engine::Inst().Use<Keyboard>(); }

  InputField* Focused() const { return _focused.Get(); }

  /// Finished text: typed, pasted, or settled in the input method.
  void Type(std::string_view text);
  /// What the input method is still converting. It shows underlined, and is not yet part of the field's text.
  void Compose(std::string_view text);
  void Press(Key key);

 private:
  friend class InputField;

  Ref<InputField> _focused;
};

}  // namespace VL
