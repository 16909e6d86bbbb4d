/*
 * Offers to continue a lost quest for stones, showing the stone count before and after the payment
 * and the haul at stake. Init reads the wallet and the quest progress from the player's data and
 * connects the buttons to the caller's actions. Nothing is paid or sent here.
 */
#include "battle/popups/PopupQuestContinue.h"

#include "assets/AssetManager.h"
#include "assets/ResourceContents.h"
#include "base/JP.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "battle/popups/QuestHaul.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "master/Enums.h"
#include "player/UserDataManager.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PopupQuestContinue> REGISTRATION("PopupQuestContinue");

// Used only to work out the count shown after payment; the action is not told the price.
constexpr int NEED_GEM = 20;
constexpr int CONTINUE_FOR_STONES = 2;

}  // namespace

void PopupQuestContinue::Bind(Binder& children) {
  children(_okButton, "okButton")(_cancelButton, "cancelButton")(_questionText, "questionText");
  children(_itemIcon, "itemIcon")(_nowCountText, "nowCountText")(_nextCountText, "nextCountText")(_haul, "haul");
}

void PopupQuestContinue::Init(Action<int> continueAction, Action<> reitreAction) {
  PopupBaseSpread::Init("CONTINUE?");
  const UserDataManager& player = UserDataManager::Inst();
  const std::int64_t stones = player._user_status->GetGem();
  ShowPrice(stones);
  _haul->ShowBonus();
  _haul->ShowRewards(player._user_quest_progress->drop_list);
  _haul->ShowMoneyWith(player._user_quest_progress->drop_list);

  // Whether the stones are enough is the server's to say.
  _okButton->SetInteractable(stones > 0);
  _okButton->SetOnClick(this, [continueAction] { continueAction(CONTINUE_FOR_STONES); });
  _cancelButton->SetOnClick(std::move(reitreAction));
}

void PopupQuestContinue::ShowPrice(std::int64_t stones) {
  // Returns before the icon and the question are set, so both keep what they had.
  if (stones <= 0) {
    LogError("critical error.");
    _nowCountText->SetText("1");
    _nextCountText->SetText("0");
    return;
  }
  const auto stone = ResourceContents::GetContentData(EItemCategory::CRYSTAL, 0);
  _itemIcon->SetSprite(AssetManager::LoadSprite(stone.spritePath));
  // Both counts are the wallet's own, as the header shows them: a cap on the first would make the second a lie.
  _nowCountText->SetText(Strings::Grouped(stones));
  // With 1,500 stones this shows 1,480.
  _nextCountText->SetText(Strings::Grouped(stones - NEED_GEM));
  _questionText->SetText(Strings::Format(JP::QuestContinueText, stone.name));
}

}  // namespace VL
