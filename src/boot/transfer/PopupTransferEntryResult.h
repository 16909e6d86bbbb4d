#pragma once

#include <string>

#include "app/popup/PopupBaseSpread.h"

namespace VL {

class Text;

/// Shows the transfer id once its password is set, with two ways of keeping it.
class PopupTransferEntryResult : public PopupBaseSpread {
 public:
  static Ref<PopupTransferEntryResult> Create() { return Popup::Create<PopupTransferEntryResult>(); }

  void Init(const std::string& migrationID);

  void Bind(Binder& children) override;

 private:
  void Copy();
  void Mail();

  Ref<Text> _idText;
};

}  // namespace VL
