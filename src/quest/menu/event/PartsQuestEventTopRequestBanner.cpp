/*
 * Fills one request banner from a quest record: time limit, picture, chapter name, difficulty and
 * tap action. Init writes straight through the children that Bind has found, so Bind has to come
 * first.
 */
#include "quest/menu/event/PartsQuestEventTopRequestBanner.h"

#include "assets/AssetManager.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/input/Button.h"
#include "engine/text/Text.h"
#include "master/records/QuestRecords.h"
#include "quest/menu/PartsQuestTimeLimit.h"
#include "quest/menu/QuestMenu.h"

namespace VL {
namespace {
const RegisterComponent<PartsQuestEventTopRequestBanner> REGISTRATION("PartsQuestEventTopRequestBanner");
}

void PartsQuestEventTopRequestBanner::Bind(Binder& children) {
  children(_button, ".")(_picture, "picture")(_title, "title")(_difficulty, "difficulty")(_limit, "limit");
}

void PartsQuestEventTopRequestBanner::Init(const StructQuest& questData, Action<> selectAction) {
  _limit->Init(questData.quest_chapter_id);
  // A nonzero `banner` goes to the character icon loader as its id. A `banner` of 0 has no face to
  // load, so the quest's background stands in.
  _picture->SetSprite(questData.banner != 0 ? AssetManager::LoadCharacterIconFace(questData.banner, 1)
                                            : AssetManager::LoadSprite(QuestMenu::BackgroundPath(questData)));
  _title->SetText(QuestMenu::ChapterName(questData));
  _difficulty->SetText("難易度 " + QuestMenu::Stars(questData.difficulty));
  _button->SetOnClick(std::move(selectAction));
}

}  // namespace VL
