/*
 * Draws one achievement as a cell of the list: description, progress, state and rewards. Init sets
 * everything from the player's entry and the master row, and passes the click on to the action it
 * was given, so the cell sends no request itself.
 */
#include "home/achievement/PartsAchievement.h"

#include "assets/ResourceContents.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {
const RegisterComponent<PartsAchievement> REGISTRATION("PartsAchievement");
}  // namespace

void PartsAchievement::Bind(Binder& children) {
  children(_messageText, "description")(_progressBar, "progress/fill")(_progressText, "progressText");
  children(_receiveButton, "receiveButton")(_receiveIcon, "received")(_grayCover, "grayCover")(_rewards, "rewards");
}

void PartsAchievement::Init(const AchievementLists::Entry& achievementData, const StructAchievement& achievementDB,
                            Action<> receiveAction) {
  const int done = achievementData.progress_count;
  const int needed = achievementDB.need_count;
  _messageText->SetText(achievementDB.description);
  // A need below 1 counts as complete, which also avoids dividing by zero. 3 of 4 fills 0.75; 7 of
  // 5 is capped at 1, though the text still reads 7/5.
  _progressBar->SetFillAmount(needed < 1 ? 1 : std::min(1.0f, static_cast<float>(done) / static_cast<float>(needed)));
  _progressText->SetText(fmt::format("{}/{}", done, needed));

  _grayCover->SetActive(achievementData.status == AchievementLists::RECEIVED);
  _receiveIcon->SetActive(achievementData.status == AchievementLists::RECEIVED);
  // An entry in progress shows neither the button nor the received mark.
  _receiveButton->SetActive(achievementData.status == AchievementLists::ACHIEVED);
  _receiveButton->SetOnClick(std::move(receiveAction));
  ShowRewards(achievementData.id);
}

void PartsAchievement::ShowRewards(int achievementID) {
  // Without this, a second Init would append its rewards to the earlier ones.
  _rewards->DestroyChildren();
  for (const StructAchievementReward* reward : DBManager::Inst().GetAchievementReward_ID(achievementID)) {
    const Binder cell(*Instantiate<Image>("PartsAchievementReward", *_rewards));
    const std::string path = ResourceContents::GetContentData(reward->resource_type, reward->resource_id).spritePath;
    if (!path.empty()) cell.Get<Image>("itemIcon").LoadSprite(path);
    cell.Get<Text>("amount").SetText(fmt::format("×{}", reward->amount));
  }
}

}  // namespace VL
