#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Json.h"

namespace VL::API {

/// The reply of "/billing/index": the stone products on sale.
struct EventBillingTop {
  struct BillingItem {
    BillingItem() = default;
    explicit BillingItem(const Json& context);

    int id = 0;
    int sort = 0;
    std::string product_id;
    int price = 0;
    std::string description;
    int amount_paid = 0;
    int amount_free = 0;
    int upper_limit = 0;  ///< How often it may be bought. Below 1 means no limit.
    int purchase_count = 0;
    int illust_id = 0;
    int sale_icon = 0;
    std::optional<DateTime> begin_at;
    std::optional<DateTime> end_at;
    DateTime created_at;
  };

  EventBillingTop() = default;
  explicit EventBillingTop(const Json& context);

  std::vector<BillingItem> billing_list;
  std::map<std::string, int> age_limit;  ///< The monthly limit in yen, by age bracket.
};

}  // namespace VL::API
