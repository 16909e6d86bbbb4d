/*
 * Shows the maintenance message and hands taps on its buttons to the caller's callbacks. Closing
 * the popup is left to them.
 */
#include "boot/PopupMaintenance.h"

#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PopupMaintenance> REGISTRATION("PopupMaintenance");

}  // namespace

void PopupMaintenance::Bind(Binder& children) {
  children(_messageText, "message")(_twitterButton, "twitterButton")(_infoButton, "infoButton")(_okButton, "okButton");
}

void PopupMaintenance::Init(const std::string& message, Action<> twitterCB, Action<> infoCB, Action<> okCB) {
  PopupBaseSpread::Init("MAINTENANCE", WINDOW_TYPE::SMALL);
  _messageText->SetText(message);
  _twitterButton->SetOnClick(std::move(twitterCB));
  // Hidden, though its callback is set below, so the button would work as soon as it were shown.
  _infoButton->SetActive(false);
  _infoButton->SetOnClick(std::move(infoCB));
  _okButton->SetOnClick(std::move(okCB));
}

}  // namespace VL
