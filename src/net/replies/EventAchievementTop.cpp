#include "net/replies/EventAchievementTop.h"

#include "master/DBManager.h"
#include "net/replies/ReplyReader.h"

namespace VL::API {

EventAchievementTop::Achievements::Achievements(const Json& context) {
  const ReplyReader read(context);
  read("id", id);
  read("status", status);
  read("progress_count", progress_count);
}

EventAchievementTop::EventAchievementTop(const Json& context) {
  const ReplyReader read(context);
  read.Required("achievements", achievements);
}

void EventAchievementTop::Achievements::SetClearData(int achievementID) {
  constexpr int CLEARED = 2;
  id = achievementID;
  status = CLEARED;
  if (const auto* achievement = DBManager::Inst().GetAchievement_ID(id)) progress_count = achievement->need_count;
}

}  // namespace VL::API
