/*
 * Declares the editor for the guild's name and comment: two panels that each keep a draft in a
 * text widget, and the two flags that together enable OK.
 */
#pragma once

#include <string>

#include "app/popup/PopupBaseSpread.h"

namespace VL {

class PartsInput;
class Text;

/// The guild's name and comment, which are always sent together.
class PopupGuildTopNameSettingWindow : public PopupBaseSpread {
 public:
  struct UserNameBase {
    static constexpr int MAX_NAME_LENGTH = 15;
    Ref<Text> guildNameText;
    Ref<Text> guildNameCnt;
    Ref<EffectButton> editButton;
    // Null until the panel's first Init, then reused.
    Ref<PartsInput> partsInput;
    void Init(const Object& owner, Action<bool> checkGuidNameAction);
    const std::string& GetGuildName() const;
  };
  struct MessageBase {
    static constexpr int MAX_MESSAGE_LENGTH = 100;
    Ref<Text> messageText;
    Ref<Text> messageCnt;
    Ref<EffectButton> editButton;
    Ref<PartsInput> partsInput;
    void Init(const Object& owner, Action<bool> checkMessageAction);
    const std::string& GetGuildMessage() const;
  };

  static Ref<PopupGuildTopNameSettingWindow> Create() { return Popup::Create<PopupGuildTopNameSettingWindow>(); }

  void Init(Action<> updateAction);

 private:
  void Bind(Binder& children) override;
  // Has to follow a change of either flag, as the button doesn't watch them.
  void UpdateOk();

  UserNameBase _userNameBase;
  MessageBase _messageBase;
  Ref<EffectButton> _okButton;
  Ref<EffectButton> _noButton;
  // False until Init has filled the panels and checked their texts.
  bool _isNameValid = false;
  bool _isMessageValid = false;
};

}  // namespace VL
