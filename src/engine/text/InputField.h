#pragma once

#include <string>
#include <string_view>

#include "engine/input/PointerHandler.h"
#include "engine/scene/Component.h"
#include "engine/text/Keyboard.h"

namespace VL {

class Text;

/// A box to type in. A tap or `Activate` begins an edit; Enter or a touch elsewhere ends it; Escape cancels it.
///
///   <input id="name" placeholder="名前" limit="10"/>
///
/// Attributes: content="standard|autocorrected|integer|alphanumeric|password", multiLine, limit (in UTF-16 units),
/// keepsFocus (a touch elsewhere does not end the edit).
class InputField : public Component, public PointerHandler {
 public:
  /// A desktop corrects nothing, so there `Autocorrected` is the same as `Standard`.
  enum class ContentType { Standard, Autocorrected, Integer, Alphanumeric, Password };

  Event<std::string> onValueChanged;
  Event<std::string> onEndEdit;
  /// Instead of `onEndEdit`, with what had been typed. The field is back at the text that the edit began with.
  Event<std::string> onCancel;

  InputField() { TakeRole(Role::PointerTarget); }

  std::string GetText() const;
  /// Drops what the content type or the limit forbids, and tells the listeners if that is a change.
  void SetText(std::string_view text);
  void SetTextWithoutNotify(std::string_view text);

  ContentType GetContentType() const { return _contentType; }
  void SetContentType(ContentType type);
  // Shows marks as a password field does, whatever the content type lets in.
  void SetMasked(bool isMasked) { _isMasked = isMasked; }
  void SetMultiLine(bool isMultiLine);
  /// 0 is no limit.
  void SetCharacterLimit(int utf16Units) { _limit = utf16Units; }
  bool IsInteractable() const { return _isInteractable; }
  void SetInteractable(bool isInteractable);

  bool IsFocused() const;
  void Activate();
  /// Ends the edit as Enter would.
  void Deactivate();
  /// Ends it as Escape would.
  void Cancel();

  /// On the canvas, for the input method to put its list of candidates beside.
  Rect CaretBox() const;

  void Configure(Attributes& attributes) override;
  void Bind(Binder& children) override;
  void OnEnable() override { Show(); }
  void Update() override;
  void OnDisable() override { DropFocus(); }
  void OnPointerClick(const PointerEvent& event) override;

 private:
  friend class Keyboard;

  void Insert(std::string_view text);
  void Compose(std::string_view text);
  void Press(Key key);
  void DropFocus();

  bool Accepts(char32_t character, const std::u32string& text, size_t position) const;
  size_t InsertAccepted(std::u32string& into, size_t position, std::string_view text) const;
  void Change(std::u32string text, size_t caret);
  void MoveCaret(size_t caret);
  void MoveCaretTo(Vec2 point);

  std::u32string Displayed() const;
  Vec2 PositionOf(size_t character) const;
  void Show();
  void PlaceCaret();

  Ref<Text> _label;
  Ref<Node> _placeholder;
  Ref<Node> _caretMark;
  Ref<Node> _underline;

  ContentType _contentType = ContentType::Standard;
  bool _isMasked = false;
  bool _isMultiLine = false;
  bool _keepsFocus = false;
  bool _isInteractable = true;
  int _limit = 0;

  std::u32string _text;
  std::u32string _textBeforeEdit;
  std::u32string _composition;
  size_t _caret = 0;
  Vec2 _scroll;
  int64_t _activatedFrame = 0;
  double _blinkStart = 0;
};

}  // namespace VL
