/*
 * Fills the popup with what an act requires and what it may drop. Init puts together the two
 * condition texts and then one icon for each entry of DropsOf, all looked up by quest id. The
 * tables therefore have to be loaded before the popup is opened.
 */
#include "quest/menu/select/PopupActInfo.h"

#include <algorithm>

#include "base/Strings.h"
#include "engine/Ui.h"
#include "engine/input/Button.h"
#include "engine/text/Text.h"
#include "inventory/parts/PartsItemIcon.h"
#include "master/DBManager.h"

namespace VL {
namespace {

const RegisterComponent<PopupActInfo> REGISTRATION("PopupActInfo");

constexpr const char* NOTHING = "---";

std::string PlayReleaseText(int questID) {
  const auto conditions = DBManager::Inst().GetQuestCondition_QuestID(questID);
  // The condition is found by its number, 1, and not by its place in the rows. An act without it
  // shows the dashes.
  const auto first = std::ranges::find(conditions, 1, &StructQuestCondition::no);
  return first == conditions.end() ? NOTHING : std::string((*first)->description);
}

// Unlike the play condition, every row is shown here, each on a line of its own.
std::string BranchConditionText(int questID) {
  std::vector<std::string> lines;
  for (const auto* row : DBManager::Inst().GetQuestActCondition_QuestID(questID)) lines.push_back(row->description);
  return lines.empty() ? NOTHING : Strings::Join(lines, "\n");
}

}  // namespace

void PopupActInfo::Bind(Binder& children) {
  children(_itemGridContent, "content")(_dropNoneText, "dropNone");
  children(_playReleaseInfoText, "playRelease")(_conditionInfoText, "condition");
  children.Get<Button>("closeButton").OnClick(this, [this] { CallClosePopup(); });
}

// The result follows the order of the table, and a repeated pair of type and id is left out: two
// rows for the same item give one entry.
std::vector<PopupActInfo::Drop> PopupActInfo::DropsOf(int questID) {
  std::vector<Drop> drops;
  const auto add = [&](Drop drop) {
    if (std::ranges::count(drops, drop) == 0) drops.push_back(drop);
  };
  for (const StructQuestDropItem* row : DBManager::Inst().GetDropItem_QuestID(questID)) {
    // A row with id 0 names nothing that could be shown.
    if (row->resource_id == 0) continue;
    if (row->resource_type != EItemCategory::MEMORY_STONE) {
      add({row->resource_type, row->resource_id});
      continue;
    }
    // Here the id leads to control rows, and each of those gives a chapter. The drop keeps the
    // memory stone type but takes the chapter's id, so one row with three different chapters gives
    // three entries.
    for (const auto* stone : DBManager::Inst().GetQuestMemoryStoneControl_ID(row->resource_id)) {
      add({row->resource_type, stone->quest_chapter_id});
    }
  }
  return drops;
}

void PopupActInfo::Init(int questID) {
  PopupBaseSpread::Init("ACT INFORMATION");
  _playReleaseInfoText->SetText(PlayReleaseText(questID));
  _conditionInfoText->SetText(BranchConditionText(questID));
  _icons.Reset();
  // The table carries no amounts, so the icons show none.
  for (const Drop& drop : DropsOf(questID)) _icons.Next(*_itemGridContent).SetItemData(drop.type, drop.id, 0, false);
  _dropNoneText->SetActive(DBManager::Inst().GetDropItem_QuestID(questID).empty());
}

}  // namespace VL
