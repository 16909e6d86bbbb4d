/*
 * Fills a character story's banner with its title, the character's name and face, and the tap that
 * opens it. The quest's banner number doubles as the illustration id.
 */
#include "quest/menu/event/PartsQuestEventTopCharaBanner.h"

#include "assets/AssetManager.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/input/Button.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "net/APIManager.h"

namespace VL {
namespace {
const RegisterComponent<PartsQuestEventTopCharaBanner> REGISTRATION("PartsQuestEventTopCharaBanner");
}

void PartsQuestEventTopCharaBanner::Bind(Binder& children) {
  children(_button, ".")(_characterImage, "characterImage")(_title, "title")(_name, "name");
}

void PartsQuestEventTopCharaBanner::Init(const StructQuest& questData, std::string_view chapterName,
                                         Action<> selectAction) {
  const StructIllust* illust = questData.banner != 0 ? DBManager::Inst().GetIllust_ID(questData.banner) : nullptr;
  _title->SetText(chapterName);
  // Without an illustration the name is blanked and the picture hidden, so nothing remains from an
  // earlier Init.
  _name->SetText(illust ? std::string_view(illust->full_name) : "");
  _characterImage->SetActive(illust != nullptr);
  if (illust) _characterImage->SetSprite(AssetManager::LoadCharacterIconFace(questData.banner, 1));
  // The chapter id is copied into the handler, since questData is only a reference and may be gone
  // by the time of the tap.
  _button->SetOnClick(this, [chapterID = questData.quest_chapter_id, selectAction] {
    APIManager::Inst().SendQuestChapterClearCountApi(chapterID).Then(selectAction);
  });
}

}  // namespace VL
