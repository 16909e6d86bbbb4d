#include "net/replies/EventPurchaseHistory.h"

#include "net/replies/ReplyReader.h"

namespace VL::API {

EventPurchaseHistory::HistoryData::HistoryData(const Json& context) {
  const ReplyReader read(context);
  read("item_text", item_text);
  read("image_path", image_path);
  read("amount_text", amount_text);
  read("price", price);
  read("created_at", created_at);
}

EventPurchaseHistory::EventPurchaseHistory(const Json& context) {
  const ReplyReader read(context);
  read.Required("list", history_data);
}

}  // namespace VL::API
