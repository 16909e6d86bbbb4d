/*
 * Fills and shows the panel that confirms an expedition to one square. Open looks the square up,
 * sets the texts and buttons, then has the Show functions fill in the return items, the completion
 * reward, the gauge and the species. Playing hides the panel and passes the square's term to the
 * caller's callback, while cancelling only hides it. The same panel can be opened for square after
 * square, so what an earlier one switched on has to be switched off again.
 */
#include "expedition/dispatch/PartsExpeditionConfirm.h"

#include <fmt/format.h>

#include "app/screen/MVPManager.h"
#include "assets/AssetPaths.h"
#include "assets/ResourceContents.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "expedition/dispatch/PopupExpeditionInfo.h"
#include "master/DBManager.h"
#include "player/UserDataManager.h"
#include "ui/EffectButton.h"
#include "ui/PopupHelpWindow.h"

namespace VL {
namespace {

const RegisterComponent<PartsExpeditionConfirm> REGISTRATION("PartsExpeditionConfirm");

// Only ever switches the frame on; hiding a frame that has no reward is left to the callers.
void ShowReward(Image& frame, Image& picture, int resourceType, int resourceID) {
  const auto data = ResourceContents::GetContentData(resourceType, resourceID);
  picture.LoadSprite(data.spritePath);
  frame.LoadSprite(AssetPaths::GetRarityItemBG(data.rarity, false));
  frame.SetActive(true);
}

}  // namespace

Ref<PartsExpeditionConfirm> PartsExpeditionConfirm::Create() {
  return Instantiate<PartsExpeditionConfirm>("PartsExpeditionConfirm", MVPManager::Inst().SubCanvas());
}

void PartsExpeditionConfirm::Bind(Binder& children) {
  children(_completeRateText, "completeRate")(_gaugeRect, "gauge/bar")(_infoButton, "infoButton");
  children(_cancelButton, "cancelButton")(_playButton, "playButton")(_noPartyText, "noPartyText")(
      _difficultyText, "difficulty")(_timeText, "time");
  children(_speciesNoneText, "speciesNone")(_speciesIcon, "species");
  children(_returnItem1BG, "returnItem1")(_returnItem1, "returnItem1/picture");
  children(_returnItem2BG, "returnItem2")(_returnItem2, "returnItem2/picture");
  children(_completeReward, "completeReward")(_content, "completeReward/picture")(_completeNoneIcon, "completeNone");
  children(_noneIcon, "returnNone");
}

void PartsExpeditionConfirm::Open(int progress, const std::vector<std::string>& patternIDs, int infoID,
                                  Action<int> callback) {
  GetNode().SetActive(true);
  GetNode().SetAsLastSibling();
  if (!PopupHelpWindow::IsAlreadyRead(TUTORIAL_PAGE::EXPEDITION_SELECT)) {
    PopupHelpWindow::Open(TUTORIAL_PAGE::EXPEDITION_SELECT, "遠征について", false);
  }
  const StructExpeditionSquareInfo* info = DBManager::Inst().GetExpeditionSquareInfo_ID(infoID);
  if (!info) {
    // Shown, the panel would offer the square before with its play action.
    GetNode().SetActive(false);
    return LogError(fmt::format("expedition_square is null : {}", infoID));
  }

  std::string stars;
  for (int i = 0; i < info->difficulty_disp; ++i) stars += "★";
  _difficultyText->SetText(stars);
  // At 100 percent only the label changes: the play action still passes on the term.
  _timeText->SetText(progress < 100 ? fmt::format("{}時間", info->term) : "FREE");

  _cancelButton->SetOnClick(this, [this] { GetNode().SetActive(false); });
  // The table holds the term as text; one that is not a number counts as 0. The play action keeps
  // the parsed number, so it needs no row when pressed.
  const int term = Strings::TryParseInt(info->term).value_or(0);
  _playButton->SetOnClick(this, [this, callback, term] {
    // Hidden before the callback runs, so that a callback which opens this panel again does not
    // see it closed afterwards.
    GetNode().SetActive(false);
    callback(term);
  });

  ShowReturnItems(info->return_reward_id);
  if (!ShowCompleteReward(info->resource_type, info->resource_id)) return;
  ShowGauge(progress);
  // An earlier opening without a free party may have left the button grey.
  _playButton->SetInteractable(true);
  // Every party is away, or back and not yet received: a grey button alone does not say which of the two to wait for.
  const bool isNoPartyFree = UserDataManager::Inst().GetExpeditionPartyID(0) < 0;
  if (isNoPartyFree) _playButton->SetInteractable(false);
  _noPartyText->SetActive(isNoPartyFree);
  ShowSpecies(patternIDs);
}

void PartsExpeditionConfirm::ShowReturnItems(int returnRewardID) {
  const Rows<StructExpeditionReturnReward> rewards = DBManager::Inst().GetExpeditionReturnReward_ID(returnRewardID);
  // Both places are cleared first, as the square before may have filled more of them than this one
  // does.
  _returnItem1BG->SetActive(false);
  _returnItem2BG->SetActive(false);
  if (!rewards.empty()) ShowReward(*_returnItem1BG, *_returnItem1, rewards[0]->resource_type, rewards[0]->resource_id);
  if (rewards.size() >= 2) {
    ShowReward(*_returnItem2BG, *_returnItem2, rewards[1]->resource_type, rewards[1]->resource_id);
  }
  _noneIcon->SetActive(rewards.empty());
  // The panel has room for two rewards, but the popup gets the whole list. The list is captured by
  // value, so it is still there when the button is pressed.
  _infoButton->SetOnClick(this, [rewards] {
    const Ref<PopupExpeditionInfo> popup = PopupExpeditionInfo::Create();
    popup->Init(rewards);
    popup->CallOpenPopup();
  });
}

bool PartsExpeditionConfirm::ShowCompleteReward(int resourceType, int resourceID) {
  // An ID below 1 means that the square has no completion reward. That is a normal case, so the
  // result is true and Open goes on.
  if (resourceID < 1) {
    _completeNoneIcon->SetActive(true);
    _completeReward->SetActive(false);
    return true;
  }
  _completeNoneIcon->SetActive(false);
  int shownID = resourceID;
  if (resourceType == ToInt(EItemCategory::MEMORY_STONE)) {
    const auto controls = DBManager::Inst().GetQuestMemoryStoneControl_ID(resourceID);
    if (controls.size() > 1) {
      LogError("first reward memory stone is ONE ONLY.");
      return false;
    }
    // A memory stone is shown by its quest chapter, not by its own ID: stone 7, whose single row
    // names chapter 3, is looked up as 3. Without a row the ID becomes 0.
    shownID = controls.empty() ? 0 : controls.front()->quest_chapter_id;
  }
  ShowReward(*_completeReward, *_content, resourceType, shownID);
  return true;
}

void PartsExpeditionConfirm::ShowGauge(int progress) {
  _completeRateText->SetText(fmt::format("{}%", progress));
  // -1 stands for not yet measured. The full width has to be taken before the first SetWidth
  // below, because afterwards the bar is only as wide as the last progress shown.
  if (MaxWidth == -1) MaxWidth = static_cast<int>(_gaugeRect->Size().x);
  // Multiplying before dividing matters with whole numbers: 45 percent of 250 is 11250 / 100 =
  // 112, while 45 / 100 would already be 0.
  _gaugeRect->SetWidth(static_cast<float>(progress * MaxWidth / 100));
}

void PartsExpeditionConfirm::ShowSpecies(const std::vector<std::string>& patternIDs) {
  _speciesNoneText->SetActive(false);
  for (const Ref<Image>& place : _speciesIcon) place->SetActive(false);
  // Counts the places filled, not the patterns read, so skipped patterns leave no gap: if the
  // second of three has no species, the third takes the second place.
  size_t shown = 0;
  for (const std::string& id : patternIDs) {
    // Species beyond the places available are left out.
    if (shown >= _speciesIcon.size()) break;
    // Text that is not a number is looked up as 0, and an ID without a pattern is passed over.
    const auto* pattern = DBManager::Inst().GetExpeditionSquarePattern_ID(Strings::TryParseInt(id).value_or(0));
    if (!pattern) continue;
    const std::string species = AssetPaths::GetExpeditionSpecies(pattern->effect_id);
    if (species.empty()) continue;
    _speciesIcon[shown]->LoadSprite(species);
    _speciesIcon[shown]->SetActive(true);
    ++shown;
  }
  _speciesNoneText->SetActive(shown == 0);
}

}  // namespace VL
