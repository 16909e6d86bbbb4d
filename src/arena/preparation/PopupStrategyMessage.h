#pragma once

#include <optional>
#include <string>

#include "app/popup/PopupBaseSpread.h"

namespace VL {

class PartsInput;
class Text;

/// The guild's strategy message for the arena, which every member reads and the posts that may command rewrite.
class PopupStrategyMessage : public PopupBaseSpread {
 public:
  static constexpr int MAX_LENGTH = 300;

  static Ref<PopupStrategyMessage> Create() { return Popup::Create<PopupStrategyMessage>(); }

  /// `writeButtonClickEvent` gets the new text after every finished edit; sending it is the caller's.
  void Init(int postID, const std::optional<std::string>& message, Action<std::string> writeButtonClickEvent);
  void UpdateMessage(const std::string& msg);

 private:
  void Bind(Binder& children) override;
  void ShowCount();

  Ref<Text> _messageText;
  Ref<Text> _messageCntText;
  Ref<EffectButton> _writeButton;
  Ref<EffectButton> _closeButton;
  Ref<PartsInput> _partsInput;
};

}  // namespace VL
