/*
 * Writes one purchase record into a history row: name, amount, time, price and icon.
 */
#include "gacha/shop/PartsPurchaseHistoryItem.h"

#include <fmt/format.h>

#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"

namespace VL {
namespace {

const RegisterComponent<PartsPurchaseHistoryItem> REGISTRATION("PartsPurchaseHistoryItem");

}  // namespace

void PartsPurchaseHistoryItem::Bind(Binder& children) {
  children(_itemIcon, "itemIcon")(_itemName, "itemName")(_messageText, "messageText")(_historyAt, "historyAt");
  children(_priceText, "priceText");
}

// Each call overwrites all five children, so nothing of an earlier record stays in the row.
void PartsPurchaseHistoryItem::Init(const API::EventPurchaseHistory::HistoryData& historyData) {
  _itemName->SetText(historyData.item_text);
  _messageText->SetText(historyData.amount_text);
  // The hour is on the twelve-hour clock, without a morning or afternoon mark.
  _historyAt->SetText(historyData.created_at.ToString("yyyy/MM/dd HH:mm:ss"));
  // The number has no grouping marks: 12000 reads ¥ 12000.
  _priceText->SetText(fmt::format("¥ {}", historyData.price));
  // image_path is taken as a path below Textures/item/, not a full one.
  _itemIcon->LoadSprite(fmt::format("Textures/item/{}", historyData.image_path));
}

}  // namespace VL
