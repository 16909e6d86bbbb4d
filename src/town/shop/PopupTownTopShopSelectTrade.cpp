// The trade shop: the player's medals, each leading to its goods.
#include "base/JP.h"
#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "town/shop/PopupTownTopShopSelect.h"
#include "town/trade/PartsTownSelectMedalItem.h"
#include "ui/PopupFullSizeScrollWindow.h"

namespace VL {

// The rows come from the callback, which captures pageID alone and reads the medal list afresh
// when it runs, so it does not depend on the local reference above it.
void PopupTownTopShopSelect::OpenMedalWindow(TownShopPage pageID) {
  const auto& medals = TownTopParam::Inst().UserItemMedal;
  const Ref<PopupFullSizeScrollWindow> window = PopupFullSizeScrollWindow::Create();
  window->SetNoDataText("証を所持していません");
  window->NoDataText()->SetActive(medals.empty());
  window->Init(JP::TownTop_Trade, "", true,
               {this,
                [pageID](Node& parent) {
                  for (const API::user_item_medal& medal : TownTopParam::Inst().UserItemMedal) {
                    const StructTownTradeShopTop* tab = DBManager::Inst().GetTownTradeShopTop_medalID(medal.medal_id);
                    // The row needs the tab's id to lead to its goods, so a medal for which the
                    // trade shop has no tab gets no row.
                    if (!tab) continue;
                    Instantiate<PartsTownSelectMedalItem>("PartsTownSelectMedalItem", parent)
                        ->Init(medal, tab->id, pageID, EItemCategory::MEDAL, ETownDate::TRADE);
                  }
                }},
               TUTORIAL_PAGE::TOWN_TRADE);
  // Opened after Init here, not from within the callback as the bar's window is.
  window->CallOpenPopup();
}

}  // namespace VL
