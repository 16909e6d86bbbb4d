#pragma once

#include <string>
#include <string_view>

#include "app/PartsBase.h"
#include "engine/text/InputField.h"

namespace VL {

/// Asks the player for one text. Nothing of it shows until `Open` brings up the entry bar, which, like a phone's
/// keyboard, lies over the bottom of the screen wherever the part itself is.
///
///     _input = PartsInput::Create(GetNode());      // or <PartsInput id="input"/>
///     _input->Init(10, false, {this, &PopupRename::OnName});
///     _input->Open(currentName);
class PartsInput : public PartsBase {
 public:
  using ContentType = InputField::ContentType;

  static Ref<PartsInput> Create(Node& parent);

  /// `onComplete` gets the text of an edit that was neither cancelled nor empty. The text has at most `maxLength`
  /// UTF-16 units, no emoji, and line breaks only with `isNewLine`.
  void Init(int maxLength, bool isNewLine, Action<std::string> onComplete);
  void Init(ContentType contentType, int maxLength, bool isNewLine, Action<std::string> onComplete);
  /// For a password: marks stand for what is typed.
  void SetMasked(bool isMasked) { _isMasked = isMasked; }
  /// With an empty text, the entry starts from what the last cancelled edit left.
  void Open(std::string_view initText);

  void OnDisable() override { CloseBar(); }

 private:
  void OpenBar();
  void CloseBar();
  void Clean(const std::string& typed);
  void Complete(const std::string& text);
  void SetAside(const std::string& text);

  Ref<Node> _bar;
  Ref<InputField> _input;
  ContentType _contentType = ContentType::Standard;
  int _maxLength = 0;
  bool _isMasked = false;
  bool _isNewLine = false;
  Action<std::string> _onComplete;
  std::string _backupText;
};

}  // namespace VL
