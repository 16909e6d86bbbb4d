/*
 * A list row that holds references to its child widgets, which Bind fills and Init then writes
 * from one server record.
 */
#pragma once

#include "app/PartsBase.h"
#include "net/replies/EventPurchaseHistory.h"

namespace VL {

class Image;
class Text;

/// One purchase in the history.
class PartsPurchaseHistoryItem : public PartsBase {
 public:
  void Init(const API::EventPurchaseHistory::HistoryData& historyData);

 private:
  void Bind(Binder& children) override;

  Ref<Image> _itemIcon;
  Ref<Text> _itemName;
  Ref<Text> _messageText;
  Ref<Text> _historyAt;
  Ref<Text> _priceText;
};

}  // namespace VL
