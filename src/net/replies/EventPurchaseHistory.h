/*
 * Keeps the purchases of the passbook reply as plain values, in one vector that the constructor
 * from JSON fills.
 */
#pragma once

#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Json.h"

namespace VL::API {

/// The reply of "/passbook/purchase_history".
struct EventPurchaseHistory {
  struct HistoryData {
    HistoryData() = default;
    explicit HistoryData(const Json& context);

    std::string item_text;
    std::string image_path;
    std::string amount_text;
    int price = 0;
    // Not optional, so a record has no separate state for a missing date.
    DateTime created_at;
  };

  EventPurchaseHistory() = default;
  explicit EventPurchaseHistory(const Json& context);

  std::vector<HistoryData> history_data;
};

}  // namespace VL::API
