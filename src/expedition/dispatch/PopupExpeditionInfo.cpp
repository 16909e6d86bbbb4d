/*
 * Lists the rewards of a square as item icons in a grid, or shows a text in their place when the
 * reward list is empty. Init passes the rows to CreateDropItemView, whose result decides whether
 * that text appears. ShowAt fills one grid position, taking an icon left there by an earlier fill
 * before it creates another.
 */
#include "expedition/dispatch/PopupExpeditionInfo.h"

#include <set>

#include "engine/Ui.h"
#include "inventory/parts/PartsItemIcon.h"
#include "master/DBManager.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {
const RegisterComponent<PopupExpeditionInfo> REGISTRATION("PopupExpeditionInfo");
}

void PopupExpeditionInfo::Bind(Binder& children) {
  children(_closeButton, "closeButton")(itemGridContent, "items")(_dropNoneText, "dropNone");
}

void PopupExpeditionInfo::Init(const Rows<StructExpeditionReturnReward>& rewards) {
  PopupBaseSpread::Init("EXPEDITION INFORMATION", WINDOW_TYPE::NORMAL);
  _dropNoneText->SetActive(!CreateDropItemView(rewards));
  _closeButton->SetOnClick(this, [this] { CallClosePopup(); });
}

bool PopupExpeditionInfo::CreateDropItemView(const Rows<StructExpeditionReturnReward>& rewards) {
  // Children from an earlier fill stay in the grid, so they are hidden first; ShowAt turns on
  // again those that it uses.
  for (int i = 0; i < itemGridContent->ChildCount(); ++i) itemGridContent->Child(i).SetActive(false);
  if (rewards.empty()) return false;
  // Ids of every kind share one set: a later reward with an id already shown is left out, whatever its kind.
  std::set<int> shown;
  int position = 0;
  for (const StructExpeditionReturnReward* reward : rewards) {
    if (reward->resource_id == 0) continue;
    // For a memory stone the resource_id is only a key to control rows; the icon gets the
    // quest_chapter_id of such a row as its id.
    if (reward->resource_type == ToInt(EItemCategory::MEMORY_STONE)) {
      for (const auto* control : DBManager::Inst().GetQuestMemoryStoneControl_ID(reward->resource_id)) {
        if (!shown.insert(control->quest_chapter_id).second) continue;
        ShowAt(position, reward->resource_type, control->quest_chapter_id, reward->amount);
      }
      ++position;
      continue;
    }
    // A repeated id takes no position: ids 5, 5, 7 end up at positions 0 and 1.
    if (!shown.insert(reward->resource_id).second) continue;
    ShowAt(position, reward->resource_type, reward->resource_id, reward->amount);
    ++position;
  }
  return true;
}

void PopupExpeditionInfo::ShowAt(int position, int resourceType, int resourceID, int amount) {
  Ref<PartsItemIcon> icon;
  // A child without a PartsItemIcon leaves `icon` empty, and a new one is created just as for a
  // position past the end.
  if (position < itemGridContent->ChildCount()) icon = itemGridContent->Child(position).GetComponent<PartsItemIcon>();
  if (!icon) icon = PartsItemIcon::Create(*itemGridContent);
  icon->SetItemData(resourceType, resourceID, amount, false);
  icon->GetNode().SetActive(true);
}

}  // namespace VL
