/*
 * Edits a line or block of text on behalf of the Keyboard, which calls Insert, Compose and Press
 * on the focused field. Edits pass through Change or SetTextWithoutNotify, then MoveCaret, and end
 * in Show, which rebuilds the label from the text with the composition spliced in at the caret.
 * Focus itself lives in the Keyboard; Activate takes it, and DropFocus gives it up without telling
 * listeners. Caret positions count characters of _text and are translated to and from the label's
 * layout.
 */
#include "engine/text/InputField.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "base/Strings.h"
#include "engine/Ui.h"
#include "engine/input/Input.h"
#include "engine/text/Text.h"

namespace VL {
namespace {

const RegisterComponent<InputField> COMPONENT("InputField");

constexpr double BLINK_SECONDS = 1;
constexpr char32_t PASSWORD_MARK = U'●';

// A character beyond U+FFFF counts as two.
size_t Utf16Length(std::u32string_view text) { return Strings::Utf16Length(Strings::ToUtf8(text)); }

}  // namespace

std::string InputField::GetText() const { return Strings::ToUtf8(_text); }

void InputField::SetText(std::string_view text) {
  const std::u32string before = _text;
  SetTextWithoutNotify(text);
  // Compared after filtering, so input that is refused entirely raises no event.
  if (_text != before) onValueChanged(GetText());
}

void InputField::SetTextWithoutNotify(std::string_view text) {
  // The caret keeps its distance from the end, which is where it belongs when a listener weeds out what was just typed.
  const size_t afterCaret = _text.size() - _caret;
  _text.clear();
  InsertAccepted(_text, 0, text);
  // If the caret stood before the last character and the new text has 4, it lands at 3. The
  // minimum keeps the subtraction from wrapping when the new text is shorter, and the caret then
  // goes to the start.
  MoveCaret(_text.size() - std::min(afterCaret, _text.size()));
}

void InputField::SetContentType(ContentType type) {
  _contentType = type;
  Show();
}

void InputField::SetMultiLine(bool isMultiLine) {
  _isMultiLine = isMultiLine;
  Show();
}

void InputField::SetInteractable(bool isInteractable) {
  _isInteractable = isInteractable;
  // The edit ends without onEndEdit or onCancel, and the composition is discarded.
  if (!isInteractable) DropFocus();
}

bool InputField::IsFocused() const { return Keyboard::Inst().Focused() == this; }

void InputField::Activate() {
  if (IsFocused() || !_isInteractable || !IsActiveAndEnabled()) return;
  // The other field's edit is finished first, since its Deactivate needs the focus to raise
  // onEndEdit.
  if (InputField* other = Keyboard::Inst().Focused()) other->Deactivate();
  Keyboard::Inst()._focused = this;
  _textBeforeEdit = _text;
  // Lets Update ignore the very touch that began this edit, such as one on a button outside the
  // box.
  _activatedFrame = Engine::Inst().FrameCount();
  MoveCaret(_text.size());
}

void InputField::Deactivate() {
  // What the player sees in the box counts, even if the input method had not settled it yet.
  if (!_composition.empty()) Insert(Strings::ToUtf8(_composition));
  // Checked only now, because Insert runs onValueChanged listeners and one of them may have ended
  // the edit already.
  if (!IsFocused()) return;
  // Focus goes before the event, so a listener may activate the field again, and a nested
  // Deactivate raises no second event.
  DropFocus();
  onEndEdit(GetText());
}

Rect InputField::CaretBox() const { return _caretMark->WorldRect(); }

void InputField::Configure(Attributes& attributes) {
  attributes("multiLine", _isMultiLine)("limit", _limit)("keepsFocus", _keepsFocus);
  attributes("content", _contentType,
             {{"standard", ContentType::Standard},
              {"autocorrected", ContentType::Autocorrected},
              {"integer", ContentType::Integer},
              {"alphanumeric", ContentType::Alphanumeric},
              {"password", ContentType::Password}});
}

void InputField::Bind(Binder& children) {
  children(_label, "text")(_placeholder, "placeholder")(_caretMark, "caret")(_underline, "underline");
}

void InputField::Update() {
  if (!IsFocused()) return;
  const Input& input = Input::Inst();
  const bool isTouchedElsewhere = input.IsTouchBegan() && !GetNode().WorldRect().Contains(input.Position());
  if (isTouchedElsewhere && !_keepsFocus && Engine::Inst().FrameCount() != _activatedFrame) return Deactivate();
  // Shown for the first half of each period. MoveCaret restarts the period, so the caret stays
  // visible while typing.
  _caretMark->SetActive(std::fmod(Engine::Inst().RealTime() - _blinkStart, BLINK_SECONDS) < BLINK_SECONDS / 2);
}

void InputField::OnPointerClick(const PointerEvent& event) {
  if (!IsFocused()) return Activate();
  // The label also shows the composition, so during one its positions do not match those in _text.
  if (_composition.empty()) MoveCaretTo(_label->GetNode().ToLocal(event.position));
}

void InputField::Insert(std::string_view text) {
  // The settled text replaces the composition; left in place, it would be shown beside it.
  _composition.clear();
  std::u32string edited = _text;
  const size_t caret = InsertAccepted(edited, _caret, text);
  Change(std::move(edited), caret);
}

void InputField::Compose(std::string_view text) {
  _composition = Strings::ToUtf32(text);
  // The caret stays put; the call is for redrawing and restarting the blink.
  MoveCaret(_caret);
}

void InputField::Press(Key key) {
  // While it is converting, the keys belong to the input method.
  if (!_composition.empty() && key != Key::Submit) return;
  const float lineHeight = _label->FontSize() * TextLayout::LINE_HEIGHT;
  // At the start this equals the caret, so Backspace erases nothing and Change raises no event.
  const size_t previous = _caret > 0 ? _caret - 1 : 0;
  switch (key) {
    // Integer and alphanumeric fields refuse a line break even when multi-line, so there Enter
    // ends the edit.
    case Key::Enter: return Accepts(U'\n', _text, _caret) ? Insert("\n") : Deactivate();
    case Key::Submit: return Deactivate();
    case Key::Escape: return Cancel();
    case Key::Backspace: return Change(std::u32string(_text).erase(previous, _caret - previous), previous);
    case Key::Delete: return Change(std::u32string(_text).erase(_caret, 1), _caret);
    case Key::Left: return MoveCaret(previous);
    case Key::Right: return MoveCaret(_caret + 1);
    // A position is the top of its line, with y up. At a line height of 40, going up 20 or down 60
    // hits the middle of the neighbouring line.
    case Key::Up: return MoveCaretTo(PositionOf(_caret) + Vec2{0, lineHeight / 2});
    case Key::Down: return MoveCaretTo(PositionOf(_caret) - Vec2{0, lineHeight * 1.5f});
    case Key::Home: return MoveCaret(0);
    case Key::End: return MoveCaret(_text.size());
  }
}

void InputField::Cancel() {
  if (!IsFocused()) return;
  // Unlike Deactivate, this leaves out an unfinished composition.
  const std::string typed = GetText();
  DropFocus();
  // Runs after the focus is gone and before onCancel, so listeners of either event find the old
  // text restored.
  Change(_textBeforeEdit, _textBeforeEdit.size());
  onCancel(typed);
}

void InputField::DropFocus() {
  if (!IsFocused()) return;
  Keyboard::Inst()._focused = nullptr;
  _composition.clear();
  Show();
}

bool InputField::Accepts(char32_t character, const std::u32string& text, size_t position) const {
  const bool isAscii = character < 0x80;
  switch (_contentType) {
    case ContentType::Integer:
      // Nothing may go in front of a minus sign, not even a second one.
      if (position == 0 && text.starts_with(U'-')) return false;
      // The ASCII test comes first because isdigit is only defined for values that fit an unsigned
      // char.
      return (isAscii && std::isdigit(character)) || (character == U'-' && position == 0);
    case ContentType::Alphanumeric: return isAscii && std::isalnum(character);
    // Passwords and the standard types take the same characters: no control characters, and a line
    // break only when multi-line.
    default: return character == U'\n' ? _isMultiLine : !isAscii || !std::iscntrl(character);
  }
}

// Gives the position after what went in.
size_t InputField::InsertAccepted(std::u32string& into, size_t position, std::string_view text) const {
  size_t length = Utf16Length(into);
  for (char32_t character : Strings::ToUtf32(text)) {
    // Judged against the text as it grows: pasting -12-3 into an empty integer field gives -123.
    if (!Accepts(character, into, position)) continue;
    length += Utf16Length({&character, 1});
    // Stops at the first character that does not fit, so nothing after it slips in. With a limit
    // of 10 and 9 units used, a two-unit character ends the insertion.
    if (_limit > 0 && length > static_cast<size_t>(_limit)) break;
    into.insert(position++, 1, character);
  }
  return position;
}

void InputField::Change(std::u32string text, size_t caret) {
  const bool isChanged = text != _text;
  _text = std::move(text);
  MoveCaret(caret);
  // Raised last, when text, caret and label agree, so a listener may set the text again.
  if (isChanged) onValueChanged(GetText());
}

void InputField::MoveCaret(size_t caret) {
  // Callers may pass a position past the end, as Key::Right does.
  _caret = std::min(caret, _text.size());
  _blinkStart = Engine::Inst().RealTime();
  Show();
}

void InputField::MoveCaretTo(Vec2 point) {
  const TextLayout& layout = _label->GetLayout();
  // A glyph's place in the list serves as the caret position, and PositionOf goes the other way. A
  // point after the last glyph gives the end of the list.
  const auto glyph = std::ranges::lower_bound(layout.Glyphs(), layout.IndexAt(point), {}, &TextLayout::Glyph::index);
  MoveCaret(glyph - layout.Glyphs().begin());
}

// One character for each of the text and the composition.
std::u32string InputField::Displayed() const {
  std::u32string shown = std::u32string(_text).insert(_caret, _composition);
  // Masking follows the splice, so the composition is hidden too, and line breaks turn into marks
  // as well.
  if (_isMasked || _contentType == ContentType::Password) std::ranges::fill(shown, PASSWORD_MARK);
  // The player may type anything; that the font lacks it is no fault of the game's.
  const auto fonts = FontSet::Shared();
  std::ranges::replace_if(shown, [&](char32_t code) { return code != U'\n' && !fonts->HasGlyph(code); }, U'□');
  return shown;
}

Vec2 InputField::PositionOf(size_t character) const {
  const TextLayout& layout = _label->GetLayout();
  const auto& glyphs = layout.Glyphs();
  return layout.CharacterPosition(character < glyphs.size() ? glyphs[character].index : layout.Length());
}

void InputField::Show() {
  if (IsDestroyed()) return;
  TextFormat format = _label->Format();
  // Typed tags must appear as typed, or label and caret would count characters differently.
  format.richText = false;
  format.wrap = _isMultiLine;
  // A box with room for one line only holds it in the middle, however many there may come.
  const bool isTall = _label->GetNode().Height() >= 2 * format.fontSize * TextLayout::LINE_HEIGHT;
  format.valign = _isMultiLine && isTall ? TextVAlign::Top : TextVAlign::Middle;
  _label->SetFormat(format);
  _label->SetText(Strings::ToUtf8(Displayed()));
  // Judged by the label, so a composition hides the placeholder before any text is settled.
  _placeholder->SetActive(_label->GetText().empty());
  _placeholder->GetComponent<Text>()->SetVAlign(format.valign);
  _caretMark->SetActive(IsFocused());
  _underline->SetActive(!_composition.empty());
  PlaceCaret();
}

void InputField::PlaceCaret() {
  const float height = _label->FontSize();
  // Without a composition both are the same point.
  const Vec2 start = PositionOf(_caret), end = PositionOf(_caret + _composition.size());
  _caretMark->SetHeight(height);
  _caretMark->SetLocalPosition(end);
  // When the composition wraps, only its part on the last line is underlined, from the label's
  // left edge.
  const float underlineStart = start.y == end.y ? start.x : _label->GetNode().LocalRect().x;
  _underline->SetWidth(end.x - underlineStart);
  _underline->SetLocalPosition({underlineStart, end.y - height});

  // The text slides no further than it takes to keep the caret in view.
  const Rect view = _label->GetNode().LocalRect();
  Vec2 scroll;
  if (IsFocused()) {
    // In a view from 0 to 200, a caret at 260 scrolls to -60. Going back to 230 leaves that alone,
    // and 40 brings it to -40.
    scroll.x = std::min(0.0f, std::min(std::max(_scroll.x, view.x - end.x), view.Max().x - end.x));
    // The second bound wins, so a view lower than the caret keeps the caret's top in sight.
    scroll.y = std::min(std::max(_scroll.y, view.y - (end.y - height)), view.Max().y - end.y);
    if (_label->GetLayout().LineCount() == 1) scroll.y = 0;
    if (_label->GetLayout().Size().x <= view.width) scroll.x = 0;
  }
  // Only the difference from the previous scroll is added, so repeated calls do not accumulate.
  _label->GetNode().SetPosition(_label->GetNode().Position() + scroll - std::exchange(_scroll, scroll));
}

}  // namespace VL
