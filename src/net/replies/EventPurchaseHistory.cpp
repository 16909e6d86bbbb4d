/*
 * Builds the purchase list of the reply, one record for each element under "list".
 */
#include "net/replies/EventPurchaseHistory.h"

#include "player/records/FieldReader.h"

namespace VL::API {

EventPurchaseHistory::HistoryData::HistoryData(const Json& context) {
  VL_READ_FIELDS(context, item_text, image_path, amount_text, price, created_at);
}

// The key is not the field's name, so it is spelled out here.
EventPurchaseHistory::EventPurchaseHistory(const Json& context) { FieldReader(context).Required("list", history_data); }

}  // namespace VL::API
