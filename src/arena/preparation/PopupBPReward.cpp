/*
 * Lists battle point rewards in a popup, with the current and next point values beside them. Init
 * empties the content node, adds one detail row per reward and wires the close button, so calling
 * it again replaces the rows instead of adding to them.
 */
#include "arena/preparation/PopupBPReward.h"

#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "inventory/parts/PartsItemDetail.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PopupBPReward> REGISTRATION("PopupBPReward");

}  // namespace

void PopupBPReward::Bind(Binder& children) {
  children(_content, "content")(_nowBPValueText, "nowBPValueText")(_nextBPValueText, "nextBPValueText");
  children(_closeButton, "closeButton");
}

void PopupBPReward::Init(int bp, int nextBP,
                         const std::vector<API::EventGuildBattleTop::BPReward>& rewardItemDataList) {
  PopupBaseSpread::Init("BP REWARD", WINDOW_TYPE::LARGE);
  // Walks a copy of the child list, because destroying a row changes the list itself.
  for (const Ref<Node>& row : _content->CopyOfChildren()) row->DestroyNow();
  // The first pass adds rewards still ahead, the second those reached, each in list order. With
  // 500 points and needs of 300, 500 and 800, the order is 800, 300, 500, since an exact match
  // counts as reached.
  for (const bool isGot : {false, true}) {
    for (const API::EventGuildBattleTop::BPReward& reward : rewardItemDataList) {
      if ((reward.need_point <= bp) != isGot) continue;
      PartsItemDetail::Create(*_content)->Init(static_cast<EItemCategory>(reward.resource_type), reward.resource_id,
                                               reward.need_point, reward.amount, isGot);
    }
  }
  _nowBPValueText->SetText(std::to_string(bp));
  _nextBPValueText->SetText(std::to_string(nextBP));
  _closeButton->SetOnClick(this, [this] { CloseAndDestroy(); });
}

}  // namespace VL
