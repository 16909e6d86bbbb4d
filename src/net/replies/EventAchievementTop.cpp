/*
 * Builds achievement entries either from the reply's rows or, through SetClearData, from an
 * achievement's id and its master data alone.
 */
#include "net/replies/EventAchievementTop.h"

#include "master/DBManager.h"
#include "player/records/FieldReader.h"

namespace VL::API {

EventAchievementTop::Achievements::Achievements(const Json& context) {
  VL_READ_FIELDS(context, id, status, progress_count);
}

EventAchievementTop::EventAchievementTop(const Json& context) {
  FieldReader(context).Required("achievements", achievements);
}

void EventAchievementTop::Achievements::SetClearData(int achievementID) {
  constexpr int CLEARED = 2;
  id = achievementID;
  status = CLEARED;
  // An id without master data keeps the progress count it had, which is 0 in a fresh entry.
  if (const auto* achievement = DBManager::Inst().GetAchievement_ID(id)) progress_count = achievement->need_count;
}

}  // namespace VL::API
