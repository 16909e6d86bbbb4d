/*
 * Shows a text with its length and lets the player change it in an input. The input starts from
 * _value and hands back the new text, which SetValue stores and shows before edited is raised, so
 * listeners already read it through Value.
 */
#include "home/profile/PartsProfileField.h"

#include "base/Strings.h"
#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "ui/EffectButton.h"
#include "ui/input/PartsInput.h"

namespace VL {
namespace {
const RegisterComponent<PartsProfileField> REGISTRATION("PartsProfileField");
}  // namespace

void PartsProfileField::Bind(Binder& children) {
  children(_valueText, "value")(_countText, "count")(_partsInput, "input");
  children.Get<EffectButton>("editButton").OnClick(this, [this] { _partsInput->Open(_value); });
}

void PartsProfileField::Init(const std::string& text, int maxLength, bool isNewLine) {
  // Needed before SetValue, which prints it in the count.
  _maxLength = maxLength;
  SetValue(text);
  _partsInput->Init(PartsInput::ContentType::Autocorrected, maxLength, isNewLine,
                    {this, [this](const std::string& entered) {
                       SetValue(entered);
                       edited();
                     }});
}

void PartsProfileField::SetValue(const std::string& text) {
  _value = text;
  _valueText->SetText(text);
  // The length is in UTF-16 units: three kana with a limit of 10 give 3/10, while a character
  // outside the basic plane counts as 2.
  _countText->SetText(fmt::format("{}/{}", Strings::Utf16Length(text), _maxLength));
}

}  // namespace VL
