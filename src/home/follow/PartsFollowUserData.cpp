/*
 * Shows another player and sends the request to follow or to stop following. The buttons change,
 * and the owner is told through `_followCB`, only in the callback of the request, so a click alone
 * alters nothing here.
 */
#include "home/follow/PartsFollowUserData.h"

#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "home/profile/PartsPlayerFaceIcon.h"
#include "net/APIManager.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {
const RegisterComponent<PartsFollowUserData> REGISTRATION("PartsFollowUserData");
}  // namespace

void PartsFollowUserData::Bind(Binder& children) {
  children(_face, "face")(_userNameText, "name")(_totalAttack, "totalPower")(_lastLoginText, "lastLogin");
  children(_followButton, "followButton")(_removeButton, "removeButton");
  _followButton->OnClick(this, [this] {
    // The id is read at the click, so the handler set in Bind serves whichever player Init stored
    // last.
    APIManager::Inst().SendFriendFollowApi(_followData.user_id).Then(this, [this] { OnChanged(true); });
  });
  _removeButton->OnClick(this, [this] {
    APIManager::Inst().SendFriendUnFollowApi(_followData.user_id).Then(this, [this] { OnChanged(false); });
  });
}

void PartsFollowUserData::Init(follow_list followData, bool canFollow, int reason, FollowAction followCB) {
  _followData = std::move(followData);
  _canFollow = canFollow;
  _followCB = std::move(followCB);
  _face->Init(_followData.user_id, _followData.favorite_character_id);
  _userNameText->SetText(_followData.name);
  _totalAttack->SetText(std::to_string(_followData.total_power));
  _lastLoginText->SetText(_followData.last_login);
  ShowButtons(reason);
}

// A reason of 0 or below offers to follow if `_canFollow` allows it, and 2 offers to stop
// regardless of it. A reason of 1 or 3 hides both buttons.
void PartsFollowUserData::ShowButtons(int reason) {
  _followButton->SetActive(_canFollow && reason <= REASON_NONE);
  _removeButton->SetActive(reason == REASON_FOLLOWED);
}

void PartsFollowUserData::OnChanged(bool isFollow) {
  ShowButtons(isFollow ? REASON_FOLLOWED : REASON_NONE);
  _followCB(isFollow, _followData);
}

}  // namespace VL
