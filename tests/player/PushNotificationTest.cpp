/*
 * Checks which local reminders reach the device and with what delay, counted from the player's
 * clock and filtered by the switches of PushNotification.
 */
#include "player/PushNotification.h"

#include "tests/support/MasterRows.h"
#include "tests/support/PlayerFixture.h"

namespace VL {
namespace {

class PushNotificationTest : public PlayerFixture {
 protected:
  const auto& Scheduled() { return device.Notifications().Scheduled(); }

  PushNotification push;
};

TEST_F(PushNotificationTest, AnArenaReminderIsNeverInThePast) {
  SetRows(master, DBNames::m_gvg_entry,
          R"([{"id": 5, "begin_at": "21:00:00"}, {"id": 6, "begin_at": "2020-01-01 21:00:00"}])");
  // The reminder goes out ten minutes early: at 20:00 that is 3600 - 600 = 3000 seconds. At 20:55
  // today's 20:50 has passed, so it moves to tomorrow. Only the time of day in begin_at counts.
  for (const auto& [hour, minute, delay] : {std::tuple{20, 0, 3000}, {22, 0, 82200}, {20, 55, 86100}}) {
    player.SetSystemTime(DateTime(2026, 4, 15, hour, minute));
    push.ScheduleLocalNotificationGvG({5, 6});
    EXPECT_EQ(Scheduled().at(21).delaySeconds, delay);
    EXPECT_EQ(Scheduled().at(22).delaySeconds, delay);
  }
  // A new call replaces the earlier reminders, so entry 5 loses its own.
  push.ScheduleLocalNotificationGvG({6});
  EXPECT_TRUE(!Scheduled().contains(21) && Scheduled().at(22).repeatDaily);
}

TEST_F(PushNotificationTest, ASwitchSilencesOnlyItsOwnKindAndIsKept) {
  push.is_expedition = false;
  push.Save();
  push.is_expedition = true;
  push.Load();
  push.ScheduleLocalNotification(PushNotification::LocalPushID::Expedition_3, "back", 60);
  push.ScheduleLocalNotification(PushNotification::LocalPushID::AP, "full", 60);
  EXPECT_TRUE(Scheduled().contains(1) && Scheduled().size() == 1);

  push.CancelAllPushNotification();
  EXPECT_TRUE(Scheduled().empty());
}

}  // namespace
}  // namespace VL
