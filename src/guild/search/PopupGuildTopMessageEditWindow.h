#pragma once

#include <string>

#include "app/popup/PopupBaseSpread.h"

namespace VL {

class PartsInput;
class Text;

/// The comment of the player's scout sheet, one line of at most fifty characters.
class PopupGuildTopMessageEditWindow : public PopupBaseSpread {
 public:
  struct MessageBase {
    static constexpr int MAX_MESSAGE_LENGTH = 50;

    Ref<Text> messageText;
    Ref<Text> messageCnt;
    Ref<EffectButton> editButton;
    Ref<PartsInput> partsInput;

    /// Starts from `comment`; `checkMessageAction` hears after every input whether there is a comment.
    void Init(const Object& owner, const std::string& comment, Action<bool> checkMessageAction);
    const std::string& GetMessage() const;
  };

  static Ref<PopupGuildTopMessageEditWindow> Create() { return Popup::Create<PopupGuildTopMessageEditWindow>(); }

  /// Edits `comment`; `inputEndAction` hears OK with the new one.
  void Init(const std::string& comment, Action<const std::string&> inputEndAction);

 private:
  void Bind(Binder& children) override;

  MessageBase _messageBase;
  Ref<EffectButton> _okButton;
  Ref<EffectButton> _noButton;
};

}  // namespace VL
