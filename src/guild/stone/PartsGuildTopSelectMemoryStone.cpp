/*
 * Shows one giveable piece as a card and holds the data that the send popup sorts and reads from
 * it. A tap only runs the callback given to Init; the popup then decides which card is marked.
 */
#include "guild/stone/PartsGuildTopSelectMemoryStone.h"

#include "assets/AssetPaths.h"
#include "assets/ResourceContents.h"
#include "base/Log.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PartsGuildTopSelectMemoryStone> REGISTRATION("PartsGuildTopSelectMemoryStone");

}  // namespace

void PartsGuildTopSelectMemoryStone::Bind(Binder& children) {
  children(_objButton, "objButton")(_selectImage, "objButton/selectImage")(_itemName, "objButton/itemName");
  children(_rarityImage, "objButton/rarityImage")(_iconImage, "objButton/iconImage");
}

void PartsGuildTopSelectMemoryStone::Init(const API::user_memory_stone& userMemoryStone, Action<> selectAction) {
  _userMemoryStone = userMemoryStone;
  SetSelectActive(false);
  const int chapterID = userMemoryStone.quest_chapter_id;
  // The popup activates the card before calling Init, so hiding it here lasts. The early return
  // leaves name, rarity, icon and tap handler untouched.
  if (!DBManager::Inst().GetQuestMemoryStone_ChapterID(chapterID)) {
    SetActive(false);
    LogError("not found MemoryStone data : chapterID" + std::to_string(chapterID));
    return;
  }
  const auto content = ResourceContents::GetContentData(EItemCategory::MEMORY_STONE_PIECE, chapterID);
  _itemName->SetText(content.name);
  _rarity = content.rarity;
  _rarityImage->LoadSprite(AssetPaths::GetRarityRibbon1(content.rarity));
  iconPath = content.spritePath;
  _iconImage->LoadSprite(content.spritePath);
  _objButton->SetOnClick(this, [selectAction] { selectAction(); });
}

void PartsGuildTopSelectMemoryStone::SetSelectActive(bool isActive) { _selectImage->SetActive(isActive); }

// The mark's own active flag is the selection state; no separate bool has to be kept in step.
bool PartsGuildTopSelectMemoryStone::IsSelect() const { return _selectImage->IsActive(); }

}  // namespace VL
