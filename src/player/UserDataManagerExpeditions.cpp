/*
 * Keeps the player's expedition parties and the local notification for the return of each.
 * SetExpeditionParty rebuilds the table from a reply, while UpdateExpeditionParty stores one party
 * and then schedules or cancels its notification. GetExpeditionPartyID reads the same table to
 * pick a party for an expedition.
 */
#include <algorithm>

#include "base/DictionaryExtension.h"
#include "player/PushNotification.h"
#include "player/RecordQueries.h"
#include "player/UserDataManager.h"

namespace VL {

using namespace API;

namespace {

constexpr int MAX_PARTIES = 3;

void UpdateReturnNotice(const user_expedition_party_member& party, DateTime now) {
  using LocalPushID = PushNotification::LocalPushID;
  // Party numbers start at 1, so party 1 gets Expedition_1 itself and party 3 the id two above it.
  // The notification ids must stay consecutive for this.
  const auto id = static_cast<LocalPushID>(static_cast<int>(LocalPushID::Expedition_1) + party.party_id - 1);
  // With no end time, or one already reached, there is nothing to wait for, and a notification
  // scheduled earlier must not fire.
  if (!party.end_at || *party.end_at <= now) return PushNotification::Inst().CancelPushNotification(id);

  PushNotification::Inst().ScheduleLocalNotification(id,
                                                     fmt::format("遠征部隊{}が遠征から帰還しました！", party.party_id),
                                                     static_cast<int>((*party.end_at - now).TotalSeconds()));
}

}  // namespace

std::shared_ptr<user_expedition> UserDataManager::GetExpedition(int id) const { return Find<user_expedition>({id}); }

void UserDataManager::SetExpeditionParty(const Json& reply, std::string_view key) {
  // Clearing comes before the lookup, so a reply without the key leaves no parties at all.
  _user_expedition_party_member.clear();
  const Json* parties = FindValue(reply, key);
  if (!parties) return;
  for (int number = 1; number <= MAX_PARTIES; ++number) {
    // The parties are keyed by their number as text, "1" to "3", and a missing number is skipped.
    if (const Json* party = FindValue(*parties, std::to_string(number))) {
      _user_expedition_party_member.push_back(std::make_shared<user_expedition_party_member>(number, *party));
    }
  }
}

void UserDataManager::UpdateExpeditionParty(std::shared_ptr<user_expedition_party_member> party) {
  // In its own place, since the flags of the parties on an expedition follow the order of the records.
  const auto stored =
      std::ranges::find(_user_expedition_party_member, party->party_id, &user_expedition_party_member::party_id);
  if (stored != _user_expedition_party_member.end()) {
    *stored = party;
  } else {
    _user_expedition_party_member.push_back(party);
  }
  UpdateReturnNotice(*party, GetSystemTime());
}

int UserDataManager::GetExpeditionPartyID(int expeditionId) const {
  for (const auto& party : _user_expedition_party_member) {
    const bool isHome = party->is_received != 0 && (!party->end_at || *party->end_at <= GetSystemTime());
    // The party whose record names this same expedition is preferred, provided it is home. Id 0
    // matches no party.
    if (expeditionId != 0 && party->expedition_id == expeditionId && isHome) return party->party_id;
  }
  const int owned = _user_status ? _user_status->max_expedition_party_num : 0;
  // Otherwise the lowest free number within the player's allowance is taken: if party 1 is still
  // out and party 2 is received, the result is 2. Without a free party it is -1.
  for (int number = 1; number <= owned; ++number) {
    const auto party = GetExpeditionParty(number);
    if (party->is_received != 0 || !party->end_at) return number;
  }
  return -1;
}

std::shared_ptr<user_expedition_party_member> UserDataManager::GetExpeditionParty(int partyId) const {
  const auto party = FirstWithKey(_user_expedition_party_member, {partyId});
  // The result is never null, but a blank record made here is not stored, so changes to it do not
  // reach the table.
  return party ? party : std::make_shared<user_expedition_party_member>(partyId, Json());
}

}  // namespace VL
