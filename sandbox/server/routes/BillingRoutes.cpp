// The stone shop's list and the purchase history. The purchases themselves are in PurchaseRoutes.cpp.

#include <fmt/format.h>

#include <algorithm>

#include "sandbox/server/BillingLimits.h"
#include "sandbox/server/Routes.h"

namespace VL::Sandbox {
namespace {

constexpr char PURCHASES[] = "purchases";
constexpr int HISTORY_MONTHS = 3;

// Purchases that were begun but not paid do not count.
int PurchaseCount(const Call& call, const Json& product) {
  return static_cast<int>(
      SelectRows(call.account.Table(PURCHASES), {{"product_id", product.at("product_id")}, {"is_paid", true}}).size());
}

void Index(Call& call) {
  StartBillingMonth(call);
  Json list = Json::array();
  for (const Json& product : call.master.Rows("m_billing_google")) {
    // Products outside their time of sale are left out of the list.
    if (!call.IsOpen(product)) continue;
    Json item = product;
    item["purchase_count"] = PurchaseCount(call, product);
    for (const char* column : {"begin_at", "end_at"}) {
      // A product without a limit in time has an empty text here. The column is then left out of
      // the reply altogether, rather than sent as a date that cannot be read.
      if (SafeLoad<std::string>(item, column).empty()) item.erase(column);
    }
    item["created_at"] = call.now.ToString();
    list.push_back(std::move(item));
  }
  call.reply["billing_list"] = std::move(list);
  Json limits = Json::object();
  // The limits are keyed by the age bracket as text, beginning with "1".
  for (int bracket = 1; bracket <= LAST_AGE_BRACKET; ++bracket) limits[std::to_string(bracket)] = MonthlyLimit(bracket);
  call.reply["age_limit"] = std::move(limits);
  call.Include("user_status");
}

std::string AmountText(const Json& product) {
  // With 10 paid and 2 free stones the text names 12 in all and then both parts; without free
  // stones it names the paid ones alone.
  const int paid = SafeLoad<int>(product, "amount_paid");
  const int free = SafeLoad<int>(product, "amount_free");
  return free > 0 ? fmt::format("聖錬石×{}(有償{}・無償{})", paid + free, paid, free)
                  : fmt::format("聖錬石×{}(有償)", paid);
}

// Newest first, and only what was paid within the last three months.
void History(Call& call) {
  // Counting in months from year 0 lets the subtraction cross a new year: February 2024 is 24289,
  // less 3 is 24286, which is split again into 2023 and November.
  const int month = call.now.Year() * 12 + call.now.Month() - 1 - HISTORY_MONTHS;
  // The day is held to 28 so that it exists in every month: from 31 May the history goes back to
  // 28 February.
  const DateTime since(month / 12, month % 12 + 1, std::min(call.now.Day(), 28));
  Json paid = SelectRows(call.account.Table(PURCHASES), {{"is_paid", true}});
  // Purchases of the same moment keep the order in which they stand in the table.
  std::stable_sort(paid.begin(), paid.end(), [](const Json& a, const Json& b) {
    return GetDateTime(a, "created_at") > GetDateTime(b, "created_at");
  });
  Json list = Json::array();
  for (const Json& purchase : paid) {
    const DateTime at = GetDateTime(purchase, "created_at");
    if (at < since) continue;
    const Json* product = call.master.Find("m_billing_google", {{"product_id", purchase.at("product_id")}});
    // The text, the picture and the price come from the product's row, so a purchase whose product
    // is no longer listed cannot be shown.
    if (!product) continue;
    list.push_back({{"item_text", product->at("description")},
                    {"image_path", std::to_string(SafeLoad<int>(*product, "illust_id"))},
                    {"amount_text", AmountText(*product)},
                    {"price", product->at("price")},
                    {"created_at", purchase.at("created_at")}});
  }
  call.reply["list"] = std::move(list);
}

const Routes ROUTES = {{"/billing/index", Index}, {"/passbook/purchase_history", History}};

}  // namespace
}  // namespace VL::Sandbox
