/*
 * Swaps the guild's guardians two at a time and keeps the cards in step with the server.
 * OpenGuildGuardians loads the guardians, and ChangeGuardians builds the cards and the map of
 * numbers to ids from them. Tap turns two taps into a swap in that map and passes it to
 * `_callback`, which on this path is SaveOrder. Whether the server takes or refuses the order,
 * ShowGuildGuardians then rebuilds cards, map and pick from `_guildGuardians`.
 */
#include "arena/guardian/PopupGuildGuardian.h"

#include "arena/guardian/PartsGuildGuardian.h"
#include "base/DictionaryExtension.h"
#include "engine/Ui.h"
#include "master/DBManager.h"
#include "master/formulas/GuildFormulas.h"
#include "net/APIManager.h"
#include "ui/EffectButton.h"
#include "ui/PopupHelpWindow.h"

namespace VL {
namespace {

const RegisterComponent<PopupGuildGuardian> REGISTRATION("PopupGuildGuardian");

}  // namespace

Ref<PopupGuildGuardian> PopupGuildGuardian::Create() { return Popup::Create<PopupGuildGuardian>(); }

void PopupGuildGuardian::OpenGuildGuardians(int postID, Action<const Guardians&> onSaved) {
  const Ref<PopupGuildGuardian> popup = Create();
  popup->Init(postID);
  popup->_onSaved = std::move(onSaved);
  // Opening waits for the reply, so the popup appears with its cards already filled.
  APIManager::Inst().SendGuildBattleGuardianTopApi().Then(popup, [popup](const Json& reply) {
    popup->_guildGuardians.clear();
    for (const Json& guardian : SafeLoad<JsonList>(reply, "guild_guardians")) {
      popup->_guildGuardians.emplace_back(guardian);
    }
    popup->ShowGuildGuardians();
    popup->CallOpenPopup();
  });
}

void PopupGuildGuardian::SaveOrder(const Order& order) {
  std::vector<int> ids;
  // The ids are sent without their numbers, so their sequence carries the places. The map is
  // sorted by number: {1: 30, 2: 10, 3: 20} sends 30, 10, 20.
  for (const auto& [no, guardianId] : order) ids.push_back(guardianId);
  // The cards stay as they were until the server has taken the new order. A refused order is forgotten with the
  // pick, so that the next swap starts from what the cards show.
  APIManager::Inst()
      .SendGuildBattleGuardianSetApi(ids)
      .Then(this,
            [this, order](const Json&) {
              for (Events::GuardianListJson& guardian : _guildGuardians) {
                for (const auto& [no, guardianId] : order) {
                  if (guardianId == guardian.guardian_id) guardian.no = no;
                }
              }
              // ChangeGuardians lays the cards out in list order, so the list must follow the new
              // numbers before it is shown or handed on.
              std::ranges::stable_sort(_guildGuardians, {}, &Events::GuardianListJson::no);
              _onSaved(_guildGuardians);
              ShowGuildGuardians();
            })
      .Otherwise(this, &PopupGuildGuardian::ShowGuildGuardians);
}

void PopupGuildGuardian::ShowGuildGuardians() {
  ChangeGuardians(_guildGuardians, {}, {this, &PopupGuildGuardian::SaveOrder});
}

void PopupGuildGuardian::Bind(Binder& children) {
  children(_helpButton, "helpButton")(_spanText, "spanText")(_backButton, "backButton")(_guardians, "guardians");
}

void PopupGuildGuardian::Init(int postID) {
  const StructGuildPost* post = DBManager::Inst().GetGuildPost_ID(postID);
  // A post id without a master row grants nothing, and the popup is then only for looking.
  _isAdmin = post && ExStructGuildPost::IsGuildAuthority(*post, EGuildPostCategory::GUARDIAN_CHANGE);
  _helpButton->SetOnClick(this, [] { PopupHelpWindow::Open(TUTORIAL_PAGE::GUARDIAN, "守護獣について", true); });
  selectNo = -1;
  PopupBaseFullScreen::Init(_isAdmin ? "守護獣選択" : "守護獣確認", WINDOW_TYPE::Normal);
  _spanText->SetActive(_isAdmin);
  _backButton->SetOnClick(this, [this] { CallClosePopup(); });
}

void PopupGuildGuardian::ChangeGuardians(const std::vector<Events::GuardianListJson>& jsons,
                                         const std::vector<int>& ignoreGuardianIDs, Action<const Order&> callback) {
  guardianDic.clear();
  // -1 means that no card is picked.
  selectNo = -1;
  _callback = std::move(callback);
  for (size_t i = 0; i < jsons.size(); ++i) {
    // Cards are reused by position and created only when the list outgrows them; the loop at the
    // end hides the surplus.
    if (i >= _cards.size()) _cards.push_back(PartsGuildGuardian::Create(*_guardians));
    const Events::GuardianListJson& json = jsons[i];
    // If two guardians had the same number, the first would keep it.
    guardianDic.try_emplace(json.no, json.guardian_id);
    _cards[i]->GetNode().SetActive(true);
    _cards[i]->Init(_isAdmin, json, {this, &PopupGuildGuardian::Tap});
    // Must follow Init, which makes the card selectable again.
    if (std::ranges::find(ignoreGuardianIDs, json.guardian_id) != ignoreGuardianIDs.end()) {
      _cards[i]->SetSelectInteractable(false);
    }
  }
  for (size_t i = jsons.size(); i < _cards.size(); ++i) _cards[i]->GetNode().SetActive(false);
}

// The first tap picks a card, and a second on the same card drops the pick. With {1: 10, 2: 20, 3:
// 30}, tapping 1 and then 3 gives {1: 30, 2: 20, 3: 10}. The pick is not cleared after a swap; the
// next ChangeGuardians does that.
void PopupGuildGuardian::Tap(int no) {
  const Ref<PartsGuildGuardian> card = CardOf(no);
  // The card of a guardian that has fought is no partner for a swap either.
  if (!_isAdmin || !card || !card->IsSelectable()) return;
  if (selectNo == -1) {
    selectNo = no;
    card->SetChangeSelect(true);
    return;
  }
  if (selectNo == no) {
    selectNo = -1;
    card->SetChangeSelect(false);
    return;
  }
  std::swap(guardianDic[selectNo], guardianDic[no]);
  _callback(guardianDic);
}

Ref<PartsGuildGuardian> PopupGuildGuardian::CardOf(int no) const {
  for (const Ref<PartsGuildGuardian>& card : _cards) {
    // A hidden card still holds the number of its last guardian, so only active ones count.
    if (card && card->GetNode().IsActive() && card->No() == no) return card;
  }
  return nullptr;
}

void PopupGuildGuardian::CallClosePopup(Action<>) {
  // The skill popups are popups of their own, so each card closes its one before this popup goes.
  for (const Ref<PartsGuildGuardian>& card : _cards) {
    if (card) card->Finish();
  }
  PopupBaseFullScreen::CallClosePopup();
}

}  // namespace VL
