/*
 * Shows a transfer id and lets the player copy it to the clipboard or put it into a mail draft.
 * The id is kept only in the label that Init fills; Copy and Mail read it back from there, so Init
 * has to come first.
 */
#include "boot/transfer/PopupTransferEntryResult.h"

#include "app/popup/PopupCommonSlide.h"
#include "base/Strings.h"
#include "engine/Ui.h"
#include "engine/input/Button.h"
#include "engine/text/Text.h"
#include "platform/Device.h"

namespace VL {
namespace {

const RegisterComponent<PopupTransferEntryResult> REGISTRATION("PopupTransferEntryResult");

}  // namespace

void PopupTransferEntryResult::Bind(Binder& children) {
  children(_idText, "idText");
  children.Get<Button>("copyButton").OnClick(this, &PopupTransferEntryResult::Copy);
  children.Get<Button>("mailButton").OnClick(this, &PopupTransferEntryResult::Mail);
  children.Get<Button>("okButton").OnClick(this, [this] { CloseAndDestroy(); });
}

void PopupTransferEntryResult::Init(const std::string& migrationID) {
  PopupBaseSpread::Init("TRANSFER DATA", WINDOW_TYPE::MEDIUM);
  _idText->SetText(migrationID);
}

void PopupTransferEntryResult::Copy() {
  Device::Inst().SetClipboard(_idText->GetText());
  PopupCommonSlide::Show("IDをコピーしました。");
}

// Heading and id are escaped together, since line breaks and Japanese characters cannot stand raw
// in a mailto link. The mail carries the id but not the password.
void PopupTransferEntryResult::Mail() {
  Device::Inst().OpenURL("mailto:?subject=Solvantide&body=" +
                         Strings::EscapeUrl("【 引き継ぎID 】\r\n" + _idText->GetText()));
}

}  // namespace VL
