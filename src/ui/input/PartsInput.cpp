/*
 * Runs one text entry at a time in a bar that is created for the edit and destroyed after it.
 * `Open` builds the bar and fills the field, and `Clean` corrects the text at each change. The
 * edit ends in `Complete`, which passes the text on, or in `SetAside`, which keeps it for the next
 * `Open`. `Init` must come before `Open`, since the bar takes its settings from the members.
 */
#include "ui/input/PartsInput.h"

#include "base/Strings.h"
#include "engine/Ui.h"
#include "engine/input/Button.h"
#include "engine/input/Input.h"
#include "engine/input/TouchArea.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Stage.h"

namespace VL {
namespace {

const RegisterComponent<PartsInput> REGISTRATION("PartsInput");

/// In full-width characters.
constexpr int FITS_ONE_LINE = 22;
constexpr float TALL_FIELD_HEIGHT = 176;

}  // namespace

Ref<PartsInput> PartsInput::Create(Node& parent) { return Instantiate<PartsInput>("PartsInput", parent); }

void PartsInput::Init(int maxLength, bool isNewLine, Action<std::string> onComplete) {
  Init(ContentType::Standard, maxLength, isNewLine, std::move(onComplete));
}

void PartsInput::Init(ContentType contentType, int maxLength, bool isNewLine, Action<std::string> onComplete) {
  _contentType = contentType;
  _maxLength = maxLength;
  _isNewLine = isNewLine;
  _onComplete = std::move(onComplete);
}

void PartsInput::Open(std::string_view initText) {
  // The bar hangs from the stage's persistent node and not from this part, so hiding the part
  // would not hide it. This test and `OnDisable` keep the two together.
  if (!IsActiveAndEnabled()) return;
  OpenBar();
  // `OpenBar` has just created the field, so the text can only be set now. A single-line entry
  // loses its line breaks rather than being cut at the first.
  _input->SetText(initText.empty() ? _backupText
                  : _isNewLine     ? std::string(initText)
                                   : Strings::Replace(initText, "\n", ""));
  _input->Activate();
}

void PartsInput::OpenBar() {
  CloseBar();
  _bar = Instantiate("PartsInputBar", Stage::Inst().Persistent());
  _input = _bar->Find("inputField")->GetComponent<InputField>();
  _input->SetContentType(_contentType);
  _input->SetMasked(_isMasked);
  // A single-line entry also gets the tall field when its limit is 23 or more.
  if (_isNewLine || _maxLength > FITS_ONE_LINE) _input->GetNode().SetHeight(TALL_FIELD_HEIGHT);
  Layout::Rebuild(_input->GetNode());

  _input->onValueChanged.Add(this, &PartsInput::Clean);
  _input->onEndEdit.Add(this, &PartsInput::Complete);
  _input->onCancel.Add(this, &PartsInput::SetAside);
  const auto button = [this](std::string_view id) { return _bar->Find(id)->GetComponent<Button>(); };
  // A touch beside the bar ends the edit and goes on to what it touched, so that one tap moves to another field.
  _bar->Find("inputCover")->GetComponent<TouchArea>()->onDown.Add(this, [this](const PointerEvent&) {
    _input->Deactivate();
    Input::Inst().PassOn();
  });
  button("inputDone")->OnClick(_input, &InputField::Deactivate);
  button("inputCancel")->OnClick(_input, &InputField::Cancel);
}

void PartsInput::CloseBar() {
  if (!_bar) return;
  _bar->SetActive(false);
  // `_bar` is cleared before the node is destroyed, so a nested call would return at once.
  std::exchange(_bar, nullptr)->Destroy();
}

void PartsInput::Clean(const std::string& typed) {
  std::u32string text = Strings::ToUtf32(typed);
  // Characters above 0xffff take two UTF-16 units. With them gone, one element is one unit, and
  // the cut to `_maxLength` below counts correctly.
  std::erase_if(text, [](char32_t character) { return character > 0xffff; });
  // In a single-line entry a line break means that the player is done: "ab" and Enter leaves "ab"
  // and ends the edit.
  const bool isFinished = !_isNewLine && std::erase(text, U'\n') > 0;
  // Set without notice, as a notification would call `Clean` again.
  _input->SetTextWithoutNotify(Strings::ToUtf8(text.substr(0, _maxLength)));
  if (isFinished) _input->Deactivate();
}

void PartsInput::Complete(const std::string& text) {
  CloseBar();
  if (text.empty()) return;
  // Cleared before the callback, which may open the next entry with an empty text. An empty result
  // returns earlier and leaves the backup alone.
  _backupText.clear();
  _onComplete(text);
}

void PartsInput::SetAside(const std::string& text) {
  CloseBar();
  _backupText = text;
}

}  // namespace VL
