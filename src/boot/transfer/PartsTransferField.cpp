/*
 * Keeps one entered text and shows it in a box whose button opens a text input. InitID or
 * InitPassword picks the mode, and both go through Init. The input's callback stores the text with
 * SetValue before it tells the owner, so the owner can already rely on IsValid and Value inside
 * that callback.
 */
#include "boot/transfer/PartsTransferField.h"

#include "engine/Ui.h"
#include "engine/input/Button.h"
#include "engine/text/Text.h"
#include "ui/input/PartsInput.h"

namespace VL {
namespace {

const RegisterComponent<PartsTransferField> REGISTRATION("PartsTransferField");

// Adds one mark per byte, which matches the number of characters only for single-byte text such as
// ASCII letters and digits.
std::string Masked(const std::string& password) {
  std::string marks;
  for (std::size_t i = 0; i < password.size(); ++i) marks += "●";
  return marks;
}

}  // namespace

void PartsTransferField::Bind(Binder& children) {
  children(_valueText, "value")(_ruleText, "rule")(_placeholder, "hint")(_partsInput, "input");
  children.Get<Button>("editButton").OnClick(this, [this] { _partsInput->Open(_value); });
}

void PartsTransferField::InitID(Action<> onEntered) { Init(false, std::move(onEntered)); }

void PartsTransferField::InitPassword(Action<> onEntered) {
  Init(true, std::move(onEntered));
  _ruleText->SetText(fmt::format("※ 半角英数{0}文字〜{1}文字", MIN_PASS_LENGTH, MAX_PASS_LENGTH));
}

// An id passes once it is not empty, a password from MIN_PASS_LENGTH on: "abc" is accepted as an
// id but refused as a password.
bool PartsTransferField::IsValid() const { return std::ssize(_value) >= (_isPassword ? MIN_PASS_LENGTH : 1); }

void PartsTransferField::Init(bool isPassword, Action<> onEntered) {
  _isPassword = isPassword;
  const auto take = [this, onEntered](const std::string& text) {
    SetValue(text);
    onEntered();
  };
  _partsInput->Init(PartsInput::ContentType::Alphanumeric, isPassword ? MAX_PASS_LENGTH : ID_LENGTH, false,
                    {this, take});
  _partsInput->SetMasked(isPassword);
  _ruleText->SetActive(isPassword);
  // Must follow the setting of _isPassword, which SetValue reads. It does not call onEntered, so
  // the owner has to set its own starting state.
  SetValue("");
}

void PartsTransferField::SetValue(const std::string& value) {
  _value = value;
  _valueText->SetText(_isPassword ? Masked(value) : value);
  _placeholder->SetActive(value.empty());
}

}  // namespace VL
