/*
 * Carries a draw from choice to result. A ticket draw starts in GachaTicketSelect and joins the
 * stone draws at GachaConfirm; once confirmed, GachaExecute records the draw in GachaParam, sends
 * the request and hands the reply to the result screen.
 */
#include <algorithm>

#include "app/screen/MVPManager.h"
#include "gacha/GachaParam.h"
#include "gacha/top/GachaTopView.h"
#include "gacha/top/PopupGachaConfirm.h"
#include "gacha/top/PopupGachaTicketSelect.h"
#include "net/APIManager.h"
#include "player/UserDataManager.h"

namespace VL {
namespace {

constexpr int TICKET = 3;

}  // namespace

void GachaTopView::GachaTicketSelect(int tab_id, const std::vector<Gachas>& tickets) {
  const Ref<PopupGachaTicketSelect> popup = PopupGachaTicketSelect::Create();
  popup->Init(tickets, UserDataManager::Inst()._user_item, {this, [this, tab_id, tickets](int itemId) {
                                                              // The popup reports an item id, not a draw, so the
                                                              // first ticket draw that costs this item is taken;
                                                              // an id with no match does nothing.
                                                              const auto ticket = std::ranges::find(
                                                                  tickets, itemId, &Gachas::resource_id);
                                                              if (ticket != tickets.end())
                                                                GachaConfirm(tab_id, *ticket);
                                                            }});
  popup->CallOpenPopup();
}

void GachaTopView::GachaConfirm(int tab_id, const Gachas& gacha) {
  const Ref<PopupGachaConfirm> popup = PopupGachaConfirm::Create();
  // Stones bought in the shop that a shortage leads to count at once on this screen too.
  popup->Init(gacha, {this, [this, tab_id, gacha](int count) { GachaExecute(tab_id, gacha, count); }},
              {this, &GachaTopView::UpdateStone});
  popup->CallOpenPopup();
}

void GachaTopView::GachaExecute(int tab_id, const Gachas& gacha, int execNum) {
  // Only tickets use the count from the popup; other draws use the server's execution_count,
  // whatever the popup passes.
  const int count = gacha.gacha_type == TICKET ? execNum : gacha.execution_count;
  // Stored before the request, so the draw's details are in place when the reply opens the result
  // screen, as GachaTopModel also does for an undecided draw.
  GachaParam::Inst().SetGachaParam(gacha.id, gacha.gacha_category, gacha.gacha_type, gacha.price, count,
                                   gacha.rest_execution_count, tab_id);
  APIManager::Inst()
      .SendGachaExecuteApi(gacha.id, gacha.gacha_category, gacha.gacha_type, gacha.price, count, tab_id)
      .Then(this, [](const Json& reply) { MVPManager::Inst().ChangeView(EUINames::UIGachaResult, reply); });
}

}  // namespace VL
