#pragma once

#include <string>
#include <string_view>

#include "app/popup/PopupBaseSpread.h"

namespace VL {

class APIRequest;
class Button;
class PartsInput;
class Text;

/// Takes the name of the player, a party or an arena unit, and has the server store it. The callback runs once the
/// server has accepted the name.
class PopupNameEdit : public PopupBaseSpread {
 public:
  static Ref<PopupNameEdit> Create() { return Popup::Create<PopupNameEdit>(); }

  /// These two leave the popup open.
  void InitPlayerName(Action<> callback);
  void InitQuestPartyName(int partyID, std::string_view oldName, Action<std::string> callback);
  /// Closes and destroys the popup after the callback.
  void InitGuildUnitName(int unitID, Action<std::string> callback);

  void Bind(Binder& children) override;

 private:
  void Init(std::string_view windowName, std::string_view message, int textLimit, bool canCancel);
  void OnEntered(const std::string& text);
  void UpdateText(bool hasName);
  void ShowInfo(std::string_view text, Color color, float fontSize);
  void Submit();
  void OnRefused();

  Ref<Text> _name;
  Ref<Text> _messageText;
  Ref<Text> _info;
  Ref<Button> _okButton;
  Ref<Button> _cancelButton;
  Ref<PartsInput> _partsInput;
  std::function<APIRequest&(const std::string& name)> _send;
  Action<std::string> _onAccepted;
  std::string _defaultName;
  int _textLimit = 0;
  bool _isCall = false;
};

}  // namespace VL
