/*
 * Declares a popup that keeps a transfer id and password until its OK button sends them.
 */
#pragma once

#include <string>

#include "app/popup/PopupBaseSpread.h"

namespace VL {

/// Asks before the transfer password is set.
class PopupTransferEntryConfirm : public PopupBaseSpread {
 public:
  static Ref<PopupTransferEntryConfirm> Create() { return Popup::Create<PopupTransferEntryConfirm>(); }

  // Copies both strings, so the caller's need not outlive the call.
  void Init(const std::string& migrationID, const std::string& password);

  void Bind(Binder& children) override;

 private:
  void SetPassword();

  std::string _migrationID;
  std::string _password;
};

}  // namespace VL
