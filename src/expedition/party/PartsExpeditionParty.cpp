/*
 * Shows the state of one party and runs the requests which that state allows. UpdateInfo reads the
 * party's record, takes its status from StatusOf and sets texts, buttons and countdown to match;
 * the buttons lead to Retire, OpenSupplies or Collect. Retire, UseSupply and Collect change the
 * stored record after the server's reply, stop the countdown, refresh through UpdateInfo and then
 * tell the owner through _callback. A countdown that runs out refreshes and tells the owner in the
 * same way, without a request.
 */
#include "expedition/party/PartsExpeditionParty.h"

#include <fmt/format.h>

#include "app/popup/PopupCommonSlide.h"
#include "app/screen/MVPManager.h"
#include "arena/MemberFaceIcon.h"
#include "assets/ResourceContents.h"
#include "base/DictionaryExtension.h"
#include "battle/popups/PopupResult.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "expedition/dispatch/PopupExpeditionItem.h"
#include "expedition/dispatch/PopupExpeditionRetire.h"
#include "master/DBManager.h"
#include "master/ExStructs.h"
#include "net/APIManager.h"
#include "player/PushNotification.h"
#include "player/UserDataManager.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PartsExpeditionParty> REGISTRATION("PartsExpeditionParty");

using Status = PartsExpeditionParty::Status;
using Party = API::user_expedition_party_member;

constexpr int SCENARIO_EXPEDITION = 1;
constexpr int TIMING_COMPLETE = 2;

// A party is under way while its end lies after `now`, and waits to be collected from that very
// moment on: with an end at 12:00, 11:59 gives Go and 12:00 gives Return. Once it is received
// after its end, or has no expedition or end time, the status is None.
Status StatusOf(const Party& party, DateTime now) {
  if (party.expedition_id == 0 || !party.end_at) return Status::None;
  if (*party.end_at > now) return Status::Go;
  return party.is_received == 0 ? Status::Return : Status::None;
}

std::string TitleOf(int expedition_id) {
  const StructExpedition* row = DBManager::Inst().GetExpedition_ID(expedition_id);
  return row ? std::string(row->expedition_title_name) : std::string();
}

/// The story that the completion of a square plays, or 0.
template <class Row>
int CompletionStoryOf(const Rows<Row>& rows, int infoID) {
  // The first row with the completion timing and this square's info id wins, and later matches are
  // ignored.
  for (const Row* row : rows) {
    if (row->timing == TIMING_COMPLETE && row->value_1 == infoID) return row->id;
  }
  return 0;
}

}  // namespace

Ref<PartsExpeditionParty> PartsExpeditionParty::Create(Node& parent) {
  return Instantiate<PartsExpeditionParty>("PartsExpeditionParty", parent);
}

void PartsExpeditionParty::Bind(Binder& children) {
  children(_flagIcon, "flag")(_partyNameText, "partyName")(_addressNameText, "address")(_members, "members");
  children(_remainTitleText, "remainTitle")(_remainTimeText, "remainTime")(_retireButton, "retireButton");
  children(_actionButton, "actionButton")(_actionText, "actionButton/label")(_actionBalloon, "balloon");
}

void PartsExpeditionParty::Init(int party_id, Action<> callback) {
  _partyID = party_id;
  _callback = std::move(callback);
  UpdateInfo();
}

// Starts from the look of a party at home, without buttons, and adds only what the status calls
// for. A button from an earlier state therefore does not stay on screen.
void PartsExpeditionParty::UpdateInfo() {
  GetNode().SetActive(true);
  _partyNameText->SetText(fmt::format("遠征部隊{}", _partyID));
  const auto party = UserDataManager::Inst().GetExpeditionParty(_partyID);
  _addressNameText->SetText("帰還済み");
  _flagIcon->LoadSprite(fmt::format("Textures/ui/expedition/frag_icon_{}", _partyID));
  _retireButton->GetNode().SetActive(false);
  _actionButton->GetNode().SetActive(false);
  _actionBalloon->SetActive(false);

  const DateTime now = UserDataManager::Inst().GetSystemTime();
  const Status status = StatusOf(*party, now);
  if (status == Status::Go) {
    _addressNameText->SetText(TitleOf(party->expedition_id));
    _retireButton->GetNode().SetActive(true);
    _retireButton->SetOnClick(this, &PartsExpeditionParty::Retire);
    if (party->can_use_item != 0) {
      _actionText->SetText("支援物資");
      // Makes the next opening of the supplies fetch the list anew, as the refresh may follow the
      // use of one.
      _isInitItem = false;
      _actionButton->GetNode().SetActive(true);
      _actionButton->SetOnClick(this, &PartsExpeditionParty::OpenSupplies);
    }
  } else if (status == Status::Return) {
    _addressNameText->SetText(TitleOf(party->expedition_id));
    _actionBalloon->SetActive(true);
    _actionText->SetText("帰還");
    _actionButton->GetNode().SetActive(true);
    _actionButton->SetOnClick(this, &PartsExpeditionParty::Collect);
  }

  _remainTitleText->SetText("帰還済み");
  _remainTimeText->SetText("");
  if (party->end_at && *party->end_at - now > TimeSpan()) {
    _remainTitleText->SetText("帰還まで");
    _remainTimeText->SetText((*party->end_at - now).ToFormat());
    // The old timer is removed before its id is overwritten; otherwise nothing would be left to
    // stop it by.
    ResetCountDown();
    _prevTimerID = UserDataManager::Inst().SetCountDown(_remainTimeText, *party->end_at, {this, [this] {
                                                                                            // The finished timer's id is cleared first. The
                                                                                            // refresh then finds the end time reached and offers
                                                                                            // the collection.
                                                                                            ResetCountDown();
                                                                                            UpdateInfo();
                                                                                            if (_callback) _callback();
                                                                                          }});
  }

  std::vector<int> members;
  for (const auto& member : party->members) members.push_back(member.character_id);
  _members->Init(MemberFaceIcon::SlotType::Empty, false, 1, false, 0);
  _members->UpdateMembers(members);
}

// -1 means that no countdown is held, so a repeated call does nothing.
void PartsExpeditionParty::ResetCountDown() {
  if (_prevTimerID == -1) return;
  UserDataManager::Inst().RemoveCountDown(_prevTimerID);
  _prevTimerID = -1;
}

// Clearing the end time is what brings home a retired party whose end still lies ahead, because
// StatusOf looks at is_received only after the end has passed.
void PartsExpeditionParty::MarkReceived() {
  const auto party = UserDataManager::Inst().GetExpeditionParty(_partyID);
  party->is_received = 1;
  party->end_at.reset();
}

void PartsExpeditionParty::Retire() {
  const Ref<PopupExpeditionRetire> popup = PopupExpeditionRetire::Create();
  popup->Init({this, [this] {
                 APIManager::Inst().SendExpeditionRetireApi(_partyID).Then(this, [this](const Json&) {
                   // The sender's merge has taken the members' records, which say that they are home.
                   MarkReceived();
                   // UpdateInfo replaces a timer only when the party has an end time still ahead,
                   // and MarkReceived has just cleared that time, so the timer has to be stopped
                   // here.
                   ResetCountDown();
                   UpdateInfo();
                   if (_callback) _callback();
                   // The notification's id is the party number plus 2, so party 1 cancels id 3.
                   PushNotification::Inst().CancelPushNotification(
                       static_cast<PushNotification::LocalPushID>(_partyID + 2));
                   PopupCommonSlide::Show("強制帰還しました。");
                 });
               }});
  popup->CallOpenPopup();
}

void PartsExpeditionParty::OpenSupplies() {
  if (_isInitItem) return ChooseSupply();
  APIManager::Inst()
      .SendItemGetApi(ResourceContents::GetTypes({EItemCategory::EXPEDITION_ITEM}))
      .Then(this, [this](const Json& reply) {
        // Only a list that came counts as fetched; after a failure the next opening asks again.
        _isInitItem = true;
        UserDataManager::Inst().Set<API::user_item>(reply, "user_item_expedition");
        ChooseSupply();
      });
}

void PartsExpeditionParty::ChooseSupply() {
  const Ref<PopupExpeditionItem> popup = PopupExpeditionItem::Create();
  popup->Init(UserDataManager::Inst()._user_item, {this, &PartsExpeditionParty::UseSupply});
  popup->CallOpenPopup();
}

void PartsExpeditionParty::UseSupply(int item_id) {
  const auto before = UserDataManager::Inst().GetExpeditionParty(_partyID);
  APIManager::Inst().SendItemUseApi({item_id}, {1}, _partyID).Then(this, [this, before](const Json& reply) {
    PopupCommonSlide::Show("支援物資を使用しました。");
    const auto target = SafeLoad<JsonMap>(reply, "target");
    // Without a target there is no new record, so the stored party and the display stay as they
    // are.
    if (!target) return;
    auto party = std::make_shared<Party>(_partyID, *target);
    // The members are carried over from the earlier record; without this the row of faces would
    // not be sure to survive the update.
    party->members = before->members;
    UserDataManager::Inst().UpdateExpeditionParty(party);
    ResetCountDown();
    UpdateInfo();
    if (_callback) _callback();
  });
}

void PartsExpeditionParty::Collect() {
  // The record is held from before the request. MarkReceived later changes only is_received and
  // the end time, so the handlers can still read the expedition and the square from it.
  const auto party = UserDataManager::Inst().GetExpeditionParty(_partyID);
  APIManager::Inst().SendExpeditionResultApi(_partyID).Then(this, [this, party](const Json& reply) {
    const DBManager& master = DBManager::Inst();
    bool isCompleted = false;
    if (!IsEmpty(reply, "progress")) {
      if (const auto expedition = UserDataManager::Inst().GetExpedition(party->expedition_id)) {
        for (auto& square : expedition->squares) {
          if (square.x != party->x || square.y != party->y) continue;
          const int old = square.progress;
          square.progress = SafeLoad<int>(reply, "progress");
          // True only when this collection brings the square to 100: 80 to 100 counts, while 100
          // to 100 does not, so a square that was already complete starts no story.
          isCompleted = old <= 99 && square.progress == 100;
          break;
        }
      }
    }
    const StructExpedition* expedition = master.GetExpedition_ID(party->expedition_id);
    const int contentClass = expedition ? expedition->content_class_id : 0;
    int story = 0;
    if (isCompleted) {
      // Stories are matched by the square's info id, which is looked up from the expedition and
      // the coordinates. The content class decides which table is searched, and a class other than
      // STORY or REQUEST leaves the story at 0.
      const int infoID =
          ExStructExpeditionSquare::GetInfoID(master.GetExpeditionSquare_ID(party->expedition_id), party->x, party->y);
      if (contentClass == ToInt(EContentClass::STORY)) {
        story = CompletionStoryOf(master.GetScenarioCharacterExpedition_ExpeditionID(party->expedition_id), infoID);
      } else if (contentClass == ToInt(EContentClass::REQUEST)) {
        story = CompletionStoryOf(master.GetScenarioRequestExpedition_ExpeditionID(party->expedition_id), infoID);
      }
    }
    // The sender's merge has stored the status, the memory stones and the equipment; the popup takes the characters.
    const Ref<PopupResult> popup = PopupResult::Create();
    popup->InitExpedition(_partyID, reply, {this, [this, popup, story, contentClass] {
                                              if (popup) popup->CallClosePopup();
                                              // The party counts as home only when the result
                                              // popup reports back, not as soon as the reply
                                              // arrives.
                                              MarkReceived();
                                              ResetCountDown();
                                              UpdateInfo();
                                              // Without a story the owner is told at once. With
                                              // one, _callback is handed on to the scenario call
                                              // instead, so it does not run here.
                                              if (story == 0) {
                                                if (_callback) _callback();
                                                return;
                                              }
                                              MVPManager::Inst().CallScenario(SCENARIO_EXPEDITION, contentClass, story,
                                                                              true, {this, [this] {
                                                                                       if (_callback) _callback();
                                                                                     }});
                                            }});
    popup->CallOpenPopup();
  });
}

}  // namespace VL
