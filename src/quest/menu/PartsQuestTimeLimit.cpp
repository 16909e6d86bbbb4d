/*
 * Shows the time left until a chapter's period ends, worked out once per Init call from the system
 * time that UserDataManager gives.
 */
#include "quest/menu/PartsQuestTimeLimit.h"

#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "player/UserDataManager.h"
#include "quest/menu/QuestMenu.h"
#include "ui/StringUtils.h"

namespace VL {
namespace {
const RegisterComponent<PartsQuestTimeLimit> REGISTRATION("PartsQuestTimeLimit");
}

void PartsQuestTimeLimit::Bind(Binder& children) { children(_limitText, "limitText"); }

void PartsQuestTimeLimit::Init(int chapterID) {
  const StructQuestDate* period = DBManager::Inst().GetQuestDate_ChapterID(chapterID);
  // A missing period row and an end_at that does not parse both count as no end.
  const std::optional<DateTime> end = period ? DateTime::TryParse(period->end_at) : std::nullopt;
  SetActive(end.has_value());
  if (end) _limitText->SetText(StringUtils::TimeLeftText(*end - UserDataManager::Inst().GetSystemTime()));
}

}  // namespace VL
