/*
 * Fills one banner with the title, cost, difficulty, rarity art and drops of the first quest in a
 * memory stone's chapter, and attaches the caller's action to its button. Whole stones and pieces
 * share this code; isPiece changes only the title and the icon.
 */
#include "quest/menu/stone/PartsQuestMemoryStoneTopBanner.h"

#include "assets/AssetPaths.h"
#include "base/Strings.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/input/Button.h"
#include "engine/text/Text.h"
#include "master/records/QuestRecords.h"
#include "quest/menu/PartsQuestRewards.h"
#include "quest/menu/QuestMenu.h"

namespace VL {
namespace {

const RegisterComponent<PartsQuestMemoryStoneTopBanner> REGISTRATION("PartsQuestMemoryStoneTopBanner");

constexpr int PIECE_ILLUST_OFFSET = 10;

}  // namespace

void PartsQuestMemoryStoneTopBanner::Bind(Binder& children) {
  children(_button, ".")(_itemIcon, "itemIcon")(_itemFrame, "itemFrame")(_rarity, "rarity");
  children(_title, "title")(_difficulty, "difficulty")(_ap, "ap")(_drops, "drops");
}

void PartsQuestMemoryStoneTopBanner::Init(const StructQuestMemoryStone& stone, bool isPiece, Action<> selectAction) {
  const StructQuest* quest = QuestMenu::FirstQuestOf(stone.quest_chapter_id);
  if (!quest) return;
  const std::string& title = quest->quest_title_name;
  // Quest titles name the whole stone, so for a piece that word is swapped inside the title.
  _title->SetText(isPiece ? Strings::Replace(title, "メモリーストーン", "カケラ") : title);
  _ap->SetText(fmt::format("消費AP:{}", quest->first_ap));
  _difficulty->SetText("難易度:" + QuestMenu::Stars(quest->difficulty));
  _rarity->LoadSprite(AssetPaths::GetRarityItem(stone.rarity));
  _itemFrame->LoadSprite(AssetPaths::GetRarityItemBG(stone.rarity));
  // A piece's picture is found at a fixed distance from its stone's: illust_id 100 loads item 110
  // for the piece and 100 for the stone.
  _itemIcon->LoadSprite(AssetPaths::GetItemPath(stone.illust_id + (isPiece ? PIECE_ILLUST_OFFSET : 0)));
  _drops->ShowRecommended(*quest);
  _button->SetOnClick(std::move(selectAction));
}

}  // namespace VL
