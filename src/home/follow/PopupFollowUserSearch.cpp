/*
 * Finds a player by id and shows the result in a single cell with its follow button. The input
 * dialog hands its text to SetID, and Search turns it into a number and asks the server.
 * ShowResult fills the cell from the reply, and changes made there go to the callback given to
 * Init.
 */
#include "home/follow/PopupFollowUserSearch.h"

#include "base/DictionaryExtension.h"
#include "base/Strings.h"
#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "net/APIManager.h"
#include "net/replies/EventUserTop.h"
#include "ui/EffectButton.h"
#include "ui/input/PartsInput.h"

namespace VL {
namespace {
const RegisterComponent<PopupFollowUserSearch> REGISTRATION("PopupFollowUserSearch");
}  // namespace

void PopupFollowUserSearch::Bind(Binder& children) {
  children(_partsInput, "input")(_idText, "idText")(_searchButton, "searchButton")(_partsFollowUserData, "result");
  _searchButton->OnClick(this, &PopupFollowUserSearch::Search);
  children.Get<EffectButton>("inputButton").OnClick(this, [this] { _partsInput->Open(_id); });
  children.Get<EffectButton>("backButton").OnClick(this, [this] { CloseAndDestroy(); });
}

void PopupFollowUserSearch::Init(PartsFollowUserData::FollowAction followCB) {
  PopupBaseFullScreen::Init();
  _followCB = std::move(followCB);
  _partsInput->Init(PartsInput::ContentType::Integer, MaxIDCnt, false, {this, &PopupFollowUserSearch::SetID});
  // Starts with an empty id, which also disables the search button.
  SetID({});
}

void PopupFollowUserSearch::SetID(const std::string& id) {
  _id = id;
  _idText->SetText(id);
  _searchButton->SetInteractable(!id.empty());
}

void PopupFollowUserSearch::Search() {
  // Text that does not parse as an int sends no request and leaves the earlier result as it is.
  if (const std::optional<int> userID = Strings::TryParseInt(_id)) {
    APIManager::Inst().SendUserSearchApi(*userID).Then(this, &PopupFollowUserSearch::ShowResult).OnCode(this, [this] {
      _partsFollowUserData->SetActive(false);
    });
  }
}

void PopupFollowUserSearch::ShowResult(const Json& reply) {
  // Hidden first, so that a reply without a player does not leave the previous one on show.
  _partsFollowUserData->SetActive(false);
  if (IsEmpty(reply, "user_status")) return;

  const API::EventUserTop::UserStatus status(reply.at("user_status"));
  // The values follow the field order of `follow_list`. Id, name and favorite character come from
  // `user_status`, the rest from the top level of the reply. `_followCB` is copied, not moved,
  // since the next search needs it again.
  _partsFollowUserData->Init({status.id, status.name, status.favorite_character_id, SafeLoad<int>(reply, "total_power"),
                              SafeLoad<std::string>(reply, "last_login")},
                             SafeLoad<bool>(reply, "can_follow"), SafeLoad<int>(reply, "reason"), _followCB);
  _partsFollowUserData->SetActive(true);
}

}  // namespace VL
