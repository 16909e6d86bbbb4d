#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Singleton.h"
#include "platform/PushMessaging.h"

namespace VL {

class OptionFile;

/// The reminders that the game plans on the device, the player's switches for them, and the push token.
class PushNotification : public Singleton<PushNotification>, private PushMessaging::Listener {
 public:
  /// An expedition party's id is its number plus 2.
  enum class LocalPushID {
    AP = 1,
    Expedition_1 = 3,
    Expedition_2 = 4,
    Expedition_3 = 5,
    GvG_1 = 21,
    GvG_2 = 22,
    GvG_3 = 23,
    Test = 99999,
  };
  enum class Interval { None, Minute, Hour, Day, Month, Year };

  PushNotification();
  ~PushNotification();

  bool is_ap_heal = false, is_gvg_start = false, is_expedition = false, is_information = false;

  void Load();
  void Save();

  /// Empty until the service has delivered one.
  const std::string& GetFcmToken() const { return _fcmToken; }

  /// Does nothing when the switch of that kind of notice is off.
  void ScheduleLocalNotification(LocalPushID pushID, const std::string& msg, int second,
                                 Interval kind = Interval::None);
  /// Plans a daily reminder for each arena entry that the guild has joined, and cancels those of the others.
  void ScheduleLocalNotificationGvG(const std::vector<std::int64_t>& userGvGIDs);
  void CancelPushNotification(LocalPushID pushID);
  void CancelAllPushNotification();

 private:
  void OnTokenReceived(const std::string& token) override;
  void OnMessageReceived(const std::string& sender) override;
  bool IsSwitchedOn(LocalPushID pushID) const;
  OptionFile Switches();

  std::string _fcmToken;
};

}  // namespace VL
