/*
 * Fills one row of the bar's request list and runs the button that moves the request on to its
 * next state. `Init` copies the request, picks stamp and label by its status, and looks up the
 * quest or expedition behind it for title, picture, stars and end time. `OnButton` goes by the
 * status held at the tap: it accepts the request, opens the screen where it is played, or collects
 * the reward. The two server calls change the status in their replies, and then hand the request
 * to the owner through `_selectAction`.
 */
#include "town/bar/PartsTownSelectRequestItem.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/popup/PopupCommonSlide.h"
#include "app/screen/MVPManager.h"
#include "assets/AssetManager.h"
#include "assets/AssetPaths.h"
#include "assets/ResourceContents.h"
#include "base/JP.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "net/APIManager.h"
#include "player/UserDataManager.h"
#include "ui/EffectButton.h"
#include "ui/StringUtils.h"

namespace VL {
namespace {

using Status = TownTopParam::BarRequestStatus;

const RegisterComponent<PartsTownSelectRequestItem> REGISTRATION("PartsTownSelectRequestItem");

constexpr int QUEST_REQUEST = 1;
constexpr int REQUEST_MEDAL = 60002;
constexpr int STORY_CATEGORY = 2;
/// A reward notice lists up to three things: long enough to read them, and a tap still takes it away.
constexpr float REWARD_NOTICE_TIME = 4;

/// Some banners name no character that has a picture; the row then goes without one.
SpritePtr PictureAt(const std::string& path) {
  // `LoadSprite` takes the path without its extension while the file check needs it, so ".png" is
  // added for the check alone.
  return AssetManager::HasFile(path + ".png") ? AssetManager::LoadSprite(path) : nullptr;
}

/// What a request pays, in the order its row shows it: gold, medals, then the item.
std::string RewardsOf(const StructTownBar& bar) {
  std::vector<std::string> rewards;
  if (bar.reward_money > 0) rewards.push_back(fmt::format("{}del", bar.reward_money));
  if (bar.reward_medal > 0) {
    rewards.push_back(fmt::format("{}×{}", ResourceContents::GetContentData(EItemCategory::MEDAL, REQUEST_MEDAL).name,
                                  bar.reward_medal));
  }
  if (bar.resource_type != 0) {
    rewards.push_back(
        fmt::format("{}×{}", ResourceContents::GetContentData(bar.resource_type, bar.resource_id).name, bar.amount));
  }
  return fmt::format("{}", fmt::join(rewards, "　"));
}

// A count of 3 gives "★★★"; 0 gives an empty text, which is what an expedition's row shows.
std::string Stars(int count) {
  std::string stars;
  for (int i = 0; i < count; ++i) stars += "★";
  return stars;
}

}  // namespace

void PartsTownSelectRequestItem::Bind(Binder& children) {
  children(_objImage, "base")(_charaImage, "picture")(_titleText, "title")(_difficultyText, "difficulty");
  children(_rewardItemIcon, "rewardIcon")(_rewardAmount, "rewardAmount")(_delIcon, "delIcon")(_delAmount, "delAmount");
  children(_medalIcon, "medalIcon")(_medalAmount, "medalAmount")(_achievementStamp, "stamp");
  children(_acceptButton, "acceptButton")(_limitBase, "limitBase")(_limitText, "limit");
}

void PartsTownSelectRequestItem::Init(const Request& request, Action<const Request&> selectAction) {
  // `emplace` destroys the held request before it builds the new one, so `request` must not refer
  // to the one inside `_request`. `Accept` makes a copy before it calls `Init` again.
  _request.emplace(request);
  _selectAction = std::move(selectAction);
  const StructTownBar& bar = request.structTownBar;
  const DBManager& master = DBManager::Inst();
  switch (request.status) {
    case Status::CanAccept:
      _achievementStamp->LoadSprite("Textures/ui/town/not_achievement_stamp");
      _acceptButton->SetLabel(JP::Accept);
      break;
    case Status::NotCleared:
      _achievementStamp->LoadSprite("Textures/ui/town/acceptance_stamp");
      _acceptButton->SetLabel(JP::Start);
      break;
    case Status::CanReceive:
      _achievementStamp->LoadSprite("Textures/ui/town/achievement_stamp");
      _acceptButton->SetLabel(JP::Achievement);
      break;
    case Status::Received: break;
  }

  _delIcon->LoadSprite(ResourceContents::GetContentData(EItemCategory::MONEY, 0).spritePath);
  _delAmount->SetText(std::to_string(bar.reward_money));
  _medalIcon->LoadSprite(ResourceContents::GetContentData(EItemCategory::MEDAL, REQUEST_MEDAL).spritePath);
  _medalAmount->SetText(std::to_string(bar.reward_medal));
  const auto reward = ResourceContents::GetContentData(bar.resource_type, bar.resource_id);
  if (!reward.spritePath.empty()) _rewardItemIcon->LoadSprite(reward.spritePath);
  // Set both ways, because `Init` can run again on the same row.
  _rewardItemIcon->SetActive(!reward.spritePath.empty());
  _rewardAmount->SetText(fmt::format("×{}", bar.amount));

  const StructScenarioRequest* story = master.GetScenarioRequest_ID(request.id);
  // 0 stands for no story, and `OnButton` then accepts straight away.
  _scenarioID = story ? story->id : 0;

  SpritePtr picture;
  std::string limitSource;
  int stars = 0;
  std::string title;
  if (bar.bar_class_id == QUEST_REQUEST) {
    _objImage->LoadSprite("Textures/ui/town/town_bar_quest_base");
    if (const StructQuest* quest = master.GetQuest_ID(bar.bar_class_value)) {
      // Both rows hang on the quest's chapter and may be null. Without a date the row shows no
      // limit; without a part, a quest that has no banner shows no picture.
      const StructQuestDate* date = master.GetQuestDate_ChapterID(quest->quest_chapter_id);
      const StructQuestPart* part = master.GetQuestPart_ChapterID(quest->quest_chapter_id);
      if (quest->banner != 0) {
        picture = PictureAt(AssetPaths::GetCharacterIconFace(quest->banner, 1));
      } else if (part) {
        picture = PictureAt(fmt::format("Textures/bg/Scenario/{}", part->chapter_image));
      }
      if (date) limitSource = date->end_at;
      stars = quest->difficulty;
      title = quest->quest_title_name;
    }
  } else {
    _objImage->LoadSprite("Textures/ui/town/town_bar_expedition_base");
    if (const StructExpedition* expedition = master.GetExpedition_ID(bar.bar_class_value)) {
      // Below 1 there is no character to show, so the background image stands in for the face.
      picture = PictureAt(expedition->banner_id < 1 ? fmt::format("Textures/bg/Scenario/{}", expedition->bg_img_id)
                                                    : AssetPaths::GetCharacterIconFace(expedition->banner_id, 1));
      limitSource = expedition->end_at;
      title = expedition->expedition_title_name;
    }
  }

  // The time left is worked out once, so the text stands still until the next `Init`. Without a
  // usable end time the limit is hidden.
  const auto end = limitSource.empty() ? std::nullopt : DateTime::TryParse(limitSource);
  _limitBase->SetActive(end.has_value());
  if (end) _limitText->SetText(StringUtils::TimeLeftText(*end - UserDataManager::Inst().GetSystemTime()));
  _titleText->SetText(title);
  _difficultyText->SetText(Stars(stars));
  _charaImage->SetActive(picture != nullptr);
  if (picture) _charaImage->SetSprite(picture);
  _acceptButton->SetOnClick(this, &PartsTownSelectRequestItem::OnButton);
}

void PartsTownSelectRequestItem::OnButton() {
  // The status is read at the tap and not captured in `Init`, so one handler serves the row while
  // the replies move it on. For Received nothing is sent.
  switch (_request->status) {
    case Status::CanAccept:
      if (_scenarioID == 0) {
        Accept();
      } else {
        // `Accept` goes along as the callback, so the acceptance is sent from there and not by the
        // tap itself.
        MVPManager::Inst().CallScenario(STORY_CATEGORY, ToInt(EContentClass::REQUEST), _scenarioID, true,
                                        {this, &PartsTownSelectRequestItem::Accept});
      }
      break;
    case Status::NotCleared:
      if (_request->structTownBar.bar_class_id == QUEST_REQUEST) {
        MVPManager::Inst().CallQuest(TransitionType::Slide, EUINames::UIQuestEventTop, ToInt(EContentClass::REQUEST));
      } else {
        MVPManager::Inst().ChangeView(TransitionType::Slide, EUINames::UIExpeditionTop, false);
      }
      break;
    case Status::CanReceive:
      API::APIManager::Inst().SendTownBarReceiveApi(_request->id).Then(this, [this](const Json&) {
        // The client has taken the status over and refreshed the header; the player is told what came.
        const auto notice = PopupCommonSlide::Create();
        notice->Init("報酬を受け取りました", RewardsOf(_request->structTownBar), REWARD_NOTICE_TIME);
        notice->CallOpenPopup();
        // Changed before the owner is called, so that the owner sees the new state.
        _request->status = Status::Received;
        _selectAction(*_request);
      });
      break;
    case Status::Received: break;
  }
}

void PartsTownSelectRequestItem::Accept() {
  API::APIManager::Inst().SendTownBarAcceptApi(_request->id).Then(this, [this](const Json&) {
    // Both the redrawn row and the owner must get the new status, so it is set before the copy is
    // taken.
    _request->status = Status::NotCleared;
    const Request accepted = *_request;
    Init(accepted, _selectAction);
    _selectAction(accepted);
  });
}

}  // namespace VL
