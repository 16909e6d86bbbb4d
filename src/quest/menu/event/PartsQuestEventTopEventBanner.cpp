/*
 * Shows an event chapter's banner, with the title as text until the picture arrives. Init comes
 * first: it notes the banner number, hides the picture and shows the title. LoadImage then shows
 * scenery or requests the picture, and the noted number tells whether an arriving picture is still
 * wanted.
 */
#include "quest/menu/event/PartsQuestEventTopEventBanner.h"

#include "assets/FullSizeImagePoolLoader.h"
#include "base/Constants.h"
#include "base/Log.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/input/Button.h"
#include "engine/text/Text.h"
#include "master/records/QuestRecords.h"
#include "quest/menu/PartsQuestTimeLimit.h"
#include "quest/menu/QuestMenu.h"

namespace VL {
namespace {
const RegisterComponent<PartsQuestEventTopEventBanner> REGISTRATION("PartsQuestEventTopEventBanner");
}

void PartsQuestEventTopEventBanner::Bind(Binder& children) {
  children(_button, ".")(_bannerImage, "bannerImage")(_title, "title")(_limit, "limit");
}

void PartsQuestEventTopEventBanner::Init(const StructQuest& questData, Action<> selectAction) {
  _bannerID = questData.banner;
  _limit->Init(questData.quest_chapter_id);
  _bannerImage->SetActive(false);
  _title->SetText(QuestMenu::ChapterName(questData));
  _title->SetActive(true);
  _button->SetOnClick(std::move(selectAction));
}

void PartsQuestEventTopEventBanner::LoadImage(const StructQuest& questData, FullSizeImagePoolLoader& loader) {
  // A chapter without a banner picture gets its scenery at once, and the text title stays visible
  // with it.
  if (questData.banner == 0) {
    _bannerImage->LoadSprite(QuestMenu::BackgroundPath(questData));
    _bannerImage->SetActive(true);
    return;
  }
  const std::string name = std::to_string(questData.banner);
  Log("bannerURL:" + Constants::BannerEventPath() + name);
  // The number asked for is captured by value. If 7 was requested and Init has since set 9, the
  // picture of 7 is dropped. A null texture changes nothing, so the title stays.
  loader.LoadImageBanner(BannerType::EVENT, Constants::BannerEventPath() + name + ".png",
                         {this, [this, name, asked = questData.banner](const TexturePtr& texture) {
                            // The part may stand for another chapter by now.
                            if (!texture || asked != _bannerID) return;
                            _bannerImage->SetSprite(std::make_shared<Sprite>(name, texture));
                            _bannerImage->SetActive(true);
                            _title->SetActive(false);
                          }});
  loader.CallLoadImage();
}

}  // namespace VL
