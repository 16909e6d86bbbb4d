#include "boot/PopupNameEdit.h"
#include "boot/legal/PopupLicense.h"
#include "boot/transfer/PopupTransferInput.h"
#include "boot/transfer/PopupTransferSelect.h"
#include "engine/Ui.h"
#include "engine/input/Button.h"

namespace VL {
namespace {

template <class T, class... Arguments>
void Open(Arguments... arguments) {
  const Ref<T> popup = T::Create();
  popup->Init(arguments...);
  popup->CallOpenPopup();
}

/// Opens the popups of the boot folder that belong to other features' menus.
class BootMenu : public Component {
  void Bind(Binder& children) override {
    children.Get<Button>("issueFirst").OnClick([] { Open<PopupTransferSelect>(true); });
    children.Get<Button>("issue").OnClick([] { Open<PopupTransferSelect>(false); });
    children.Get<Button>("takeOver").OnClick(this, [this] {
      // Out of the way of random touches: the other buttons need a player who has been loaded.
      GetNode().SetActive(false);
      Open<PopupTransferInput>(nullptr);
    });
    children.Get<Button>("license").OnClick([] { Open<PopupLicense>(); });
    children.Get<Button>("renameParty").OnClick([] {
      const Ref<PopupNameEdit> popup = PopupNameEdit::Create();
      popup->InitQuestPartyName(1, "パーティ1", {});
      popup->CallOpenPopup();
    });
  }
};

const RegisterComponent<BootMenu> REGISTRATION("BootMenu");

}  // namespace
}  // namespace VL
