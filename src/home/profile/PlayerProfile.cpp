/*
 * Replaces the status of a profile after an edit and looks up titles for the profile popups. The
 * old status is dropped whole, not merged, and is left alone when the reply has none.
 */
#include "home/profile/PlayerProfile.h"

#include "base/DictionaryExtension.h"
#include "master/DBManager.h"

namespace VL {
namespace {
constexpr int PERSONAL_TITLE = 1;
}  // namespace

bool TakeEditedStatus(API::EventUserTop& profile, const Json& reply) {
  if (IsEmpty(reply, "user_status")) return false;
  profile.user_status = API::EventUserTop::UserStatus(reply.at("user_status"));
  return true;
}

const StructTitle* FindPersonalTitle(int titleID) { return DBManager::Inst().GetTitle_ID(PERSONAL_TITLE, titleID); }

}  // namespace VL
