#pragma once

#include "app/popup/PopupBaseSpread.h"

namespace VL {

/// Starts a mail to the support, with what they will ask about the player and the device filled in.
class PopupOtherSelectContactType : public PopupBaseSpread {
 public:
  static Ref<PopupOtherSelectContactType> Create() { return Popup::Create<PopupOtherSelectContactType>(); }

  void Init(int userID);

 private:
  void Bind(Binder& children) override;
  void OpenMail(std::string_view subject, std::string_view form) const;

  int _userID = 0;
};

}  // namespace VL
