/*
 * Shows the player's expedition parties as a list of cards and sells one more slot while fewer
 * than MAX_PARTIES are owned. Init hides the cards of an earlier use and hands over to UpdateSlot,
 * which draws from the user status. A change on a card, or a bought slot, leads back to UpdateSlot
 * and then to the callback of the opener, so the popup redraws before the screen behind it.
 */
#include "expedition/party/PopupExpeditionParty.h"

#include "app/popup/PopupCommonSlide.h"
#include "engine/Ui.h"
#include "expedition/extend/PopupExpeditionExtendParty.h"
#include "expedition/party/PartsExpeditionParty.h"
#include "net/APIManager.h"
#include "player/UserDataManager.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {
const RegisterComponent<PopupExpeditionParty> REGISTRATION("PopupExpeditionParty");
}

void PopupExpeditionParty::Bind(Binder& children) {
  children(_closeButton, "closeButton")(_scrollContent, "cards")(extendSlotButton, "extendButton");
}

void PopupExpeditionParty::Init(std::string_view title, Action<> callback) {
  PopupBaseSpread::Init(title, WINDOW_TYPE::NORMAL);
  _callback = std::move(callback);
  _closeButton->SetOnClick(this, [this] { CallClosePopup(); });
  for (const Ref<PartsExpeditionParty>& card : _arPartys) card->GetNode().SetActive(false);
  UpdateSlot();
}

// Cards are kept and reused by position: party ids start at 1, so party 3 sits at index 2. The ids
// rise by one, so at most one card is missing at each step. Without a user status, no party counts
// as owned.
void PopupExpeditionParty::UpdateSlot() {
  const auto& status = UserDataManager::Inst()._user_status;
  const int owned = status ? status->max_expedition_party_num : 0;
  for (int party_id = 1; party_id <= owned; ++party_id) {
    if (std::ssize(_arPartys) < party_id) _arPartys.push_back(PartsExpeditionParty::Create(*_scrollContent));
    _arPartys[party_id - 1]->Init(party_id, {this, [this] {
                                               UpdateSlot();
                                               if (_callback) _callback();
                                             }});
  }
  extendSlotButton->GetNode().SetActive(owned < MAX_PARTIES);
  if (owned >= MAX_PARTIES) return;
  // The loop above may just have added cards, so the button is put last again each time.
  extendSlotButton->GetNode().SetAsLastSibling();
  extendSlotButton->SetOnClick(this, [this] {
    const Ref<PopupExpeditionExtendParty> popup = PopupExpeditionExtendParty::Create();
    popup->Init({this, &PopupExpeditionParty::ExtendParty});
    popup->CallOpenPopup();
  });
}

void PopupExpeditionParty::ExtendParty() {
  APIManager::Inst().SendExpeditionExtendPartySlotApi().Then(this, [this](const Json&) {
    // The sender's merge has replaced the status.
    UpdateSlot();
    if (_callback) _callback();
    PopupCommonSlide::Show("遠征部隊数を拡張しました。");
  });
}

void PopupExpeditionParty::CallClosePopup(Action<> closeCompleteAction, float duration) {
  PopupBaseSpread::CallClosePopup(std::move(closeCompleteAction), duration);
  // Cards outlive the closing in _arPartys, so their countdowns have to be stopped explicitly.
  for (const Ref<PartsExpeditionParty>& card : _arPartys) card->ResetCountDown();
}

}  // namespace VL
