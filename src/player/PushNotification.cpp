/*
 * Turns the player's notification switches and the arena timetable into local notices on the
 * device, and receives push tokens and messages. Scheduling passes through IsSwitchedOn before it
 * reaches the device, while cancelling does not. The switches are public state that Load and Save
 * exchange with an option file. The object registers itself with the device's messaging, so the
 * Device must exist before it and still be there when it is destroyed.
 */
#include "player/PushNotification.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "base/Log.h"
#include "master/DBManager.h"
#include "master/Records.h"
#include "platform/Device.h"
#include "platform/OptionFile.h"
#include "player/UserDataManager.h"

namespace VL {
namespace {

using LocalPushID = PushNotification::LocalPushID;
using enum LocalPushID;

constexpr const char* PUSH_TITLE = "ソルヴァン";
constexpr TimeSpan ARENA_WARNING(0, 10, 0);

// CancelAllPushNotification walks this map, so an id missing here is not cancelled by it.
const std::map<LocalPushID, std::string> NAMES = {{AP, "AP"},
                                                  {Expedition_1, "Expedition_1"},
                                                  {Expedition_2, "Expedition_2"},
                                                  {Expedition_3, "Expedition_3"},
                                                  {GvG_1, "GvG_1"},
                                                  {GvG_2, "GvG_2"},
                                                  {GvG_3, "GvG_3"},
                                                  {Test, "Test"}};

std::string NameOf(LocalPushID pushID) {
  return NAMES.contains(pushID) ? NAMES.at(pushID) : std::to_string(static_cast<int>(pushID));
}

/// `beginAt` is a date and time, or a time of day alone.
int SecondsToArenaReminder(const std::string& beginAt, DateTime now) {
  // Tries the text as a time on today's date first, then as a full date and time, and falls back
  // to now if neither reads.
  const DateTime start =
      DateTime::TryParse(now.ToString("yyyy-MM-dd ") + beginAt).value_or(DateTime::TryParse(beginAt).value_or(now));
  const std::int64_t ticks = (start - ARENA_WARNING - now).Ticks();
  // The arena opens every day, so a reminder whose time has passed is the next day's.
  constexpr std::int64_t DAY = TimeSpan::TICKS_PER_DAY;
  // For a 21:00 start the reminder is due at 20:50. At 12:00 that is 31800 seconds away; at 20:55
  // it is 300 seconds past, which gives 86400 - 300 = 86100. The remainder also brings a start
  // dated several days back to within one day.
  return static_cast<int>((ticks < 0 ? ticks % DAY + DAY : ticks) / TimeSpan::TICKS_PER_SECOND);
}

}  // namespace

PushNotification::PushNotification() {
  Device::Inst().Messaging().SetListener(this);
  Load();
}

PushNotification::~PushNotification() { Device::Inst().Messaging().SetListener(nullptr); }

void PushNotification::Load() {
  // Without a file every switch starts on. With one, a switch whose line is missing keeps the
  // value it had.
  if (!Switches().Load()) is_ap_heal = is_gvg_start = is_expedition = is_information = true;
}

void PushNotification::Save() { Switches().Save(); }

void PushNotification::ScheduleLocalNotification(LocalPushID pushID, const std::string& msg, int second,
                                                 Interval kind) {
  // Returns before reaching the device, so a notice already planned under this id stays planned.
  if (!IsSwitchedOn(pushID)) return;
  LogError(fmt::format("Set Push ID : {} , {}秒後", NameOf(pushID), second));
  Device::Inst().Notifications().setLocalPush(static_cast<int>(pushID), second, PUSH_TITLE, msg, kind == Interval::Day);
}

void PushNotification::ScheduleLocalNotificationGvG(const std::vector<std::int64_t>& userGvGIDs) {
  const DateTime now = UserDataManager::Inst().GetSystemTime();
  int nextID = static_cast<int>(GvG_1);
  for (const StructGvgEntry* entry : DBManager::Inst().GetGvgEntry()) {
    // The id follows the entry's position in the table and advances for entries the player has not
    // joined too, so each arena keeps its id whichever ones are joined.
    const auto pushID = static_cast<LocalPushID>(nextID++);
    if (std::ranges::find(userGvGIDs, entry->id) != userGvGIDs.end()) {
      ScheduleLocalNotification(pushID, "アリーナ開戦10分前です！", SecondsToArenaReminder(entry->begin_at, now),
                                Interval::Day);
    } else {
      // Drops the daily notice that an earlier call may have planned for an arena no longer in the
      // list.
      CancelPushNotification(pushID);
    }
  }
}

void PushNotification::CancelPushNotification(LocalPushID pushID) {
  LogError("cancel Push ID : " + NameOf(pushID));
  LogError(Device::Inst().Notifications().cancelLocalPush(static_cast<int>(pushID)));
}

void PushNotification::CancelAllPushNotification() {
  for (const auto& [pushID, name] : NAMES) CancelPushNotification(pushID);
}

void PushNotification::OnTokenReceived(const std::string& token) {
  // The log tells that a token came, but not the token itself.
  Device::Inst().WriteLog("Received a registration token");
  _fcmToken = token;
}

void PushNotification::OnMessageReceived(const std::string& sender) {
  Device::Inst().WriteLog("Received a new message from: " + sender);
}

bool PushNotification::IsSwitchedOn(LocalPushID pushID) const {
  // The range tests rely on the three ids of each group staying together in the enum.
  if (pushID >= Expedition_1 && pushID <= Expedition_3) return is_expedition;
  if (pushID >= GvG_1 && pushID <= GvG_3) return is_gvg_start;
  // AP follows its own switch; an id outside these groups, such as Test, is let through.
  return pushID != AP || is_ap_heal;
}

// The options point at this object's members, so Load writes straight into the switches. Each call
// builds a new OptionFile, which must not outlive the object.
OptionFile PushNotification::Switches() {
  return {Device::Inst().DataFolder() / "LotR98Vs3V0",
          {{"ap_heal", &is_ap_heal},
           {"gvg_start", &is_gvg_start},
           {"expedition", &is_expedition},
           {"information", &is_information}}};
}

}  // namespace VL
