#pragma once

#include "app/popup/PopupBaseSpread.h"

namespace VL {

class EffectButton;
class Text;

/// A yes or no about spending one kind of stone, with the count held before and after. Its caller closes it.
class PopupTownConfirmSmall : public PopupBaseSpread {
 public:
  static Ref<PopupTownConfirmSmall> Create() { return Popup::Create<PopupTownConfirmSmall>(); }

  /// Without `cancelButtonAction` only OK shows, in the middle.
  void Init(std::string_view title, std::string_view message, std::string_view useTitle, std::string_view oldValue,
            std::string_view nextValue, Action<> okButtonAction, Action<> cancelButtonAction = {});

 private:
  void Bind(Binder& children) override;

  Ref<Text> _messageText;
  Ref<Text> _useTitleText;
  Ref<Text> _oldText;
  Ref<Text> _nextText;
  Ref<EffectButton> _okButton;
  Ref<EffectButton> _cancelButton;
};

}  // namespace VL
