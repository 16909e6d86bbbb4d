/*
 * Draws one act on the chapter map and passes on its taps. Init sets the place, name and action
 * and hides the completion rate, but leaves the picture alone, so ChangeActImage has to follow to
 * show the act's state. SetAchievementRate fills in the rate without revealing it;
 * SetAchivementActive does that.
 */
#include "quest/menu/select/PartsAct.h"

#include "assets/AssetPaths.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/input/Button.h"
#include "engine/text/Text.h"
#include "master/records/QuestRecords.h"
#include "quest/step/MapPositionParam.h"

namespace VL {
namespace {

const RegisterComponent<PartsAct> REGISTRATION("PartsAct");

/// By `ActType`.
constexpr const char* PICTURES[] = {"act", "act", "act_1", "act_lock", "act_clear"};

}  // namespace

void PartsAct::Bind(Binder& children) {
  children(_actImage, "actButton")(_actButton, "actButton")(_text, "name");
  children(_achievementTop, "achievement")(_achievementRateText, "rate")(_achievementCrownIcon, "crown");
}

void PartsAct::Init(const StructQuestChapter& chapterData, Action<> onClick) {
  _questID = chapterData.quest_id;
  GetNode().SetPosition(MapPositionParam::GetActVector2Pos(chapterData.x, chapterData.y));
  _text->SetText(chapterData.act_name);
  SetAchivementActive(false);
  _actButton->SetOnClick(std::move(onClick));
}

// The type's number picks the picture, so the table must keep the enum's order. DISABLE and
// RELEASE look alike, but only DISABLE refuses taps; a LOCK act can still be tapped.
void PartsAct::ChangeActImage(ActType actType) {
  _actImage->LoadSprite(std::string(AssetPaths::PATH_UI_CHAPTER) + PICTURES[static_cast<int>(actType)]);
  _actButton->SetInteractable(actType != ActType::DISABLE);
}

void PartsAct::SetAchievementRate(int achievementRate) {
  // 100 still reads as "100%", and 101 is the first rate to give the crown.
  const bool isCrowned = achievementRate > 100;
  _achievementCrownIcon->SetActive(isCrowned);
  _achievementRateText->SetActive(!isCrowned);
  _achievementRateText->SetText(fmt::format("{}<size=18>%</size>", achievementRate));
}

void PartsAct::SetAchivementActive(bool isActive) { _achievementTop->SetActive(isActive); }

}  // namespace VL
