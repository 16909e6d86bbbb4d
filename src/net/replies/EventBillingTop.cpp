#include "net/replies/EventBillingTop.h"

#include "net/replies/ReplyReader.h"

namespace VL::API {

EventBillingTop::BillingItem::BillingItem(const Json& context) {
  const ReplyReader read(context);
  read("id", id);
  read("sort", sort);
  read("product_id", product_id);
  read("price", price);
  read("description", description);
  read("amount_paid", amount_paid);
  read("amount_free", amount_free);
  read("upper_limit", upper_limit);
  read("purchase_count", purchase_count);
  read("illust_id", illust_id);
  read("sale_type", sale_icon);
  read("begin_at", begin_at);
  read("end_at", end_at);
  read("created_at", created_at);
}

EventBillingTop::EventBillingTop(const Json& context) {
  const ReplyReader read(context);
  read.Required("billing_list", billing_list);
  if (!context.contains("age_limit")) return;
  const JsonMap limits = read.Map("age_limit");
  if (!limits) ReplyReader::Reject("age_limit", "is no map");
  for (const char* bracket : {"1", "2", "3"}) age_limit[bracket] = SafeLoad<int>(*limits, bracket);
}

}  // namespace VL::API
