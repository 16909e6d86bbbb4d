/*
 * Reads the products on sale and, where the reply has them, the purchase limits by age.
 */
#include "net/replies/EventBillingTop.h"

#include "player/records/FieldReader.h"

namespace VL::API {

EventBillingTop::BillingItem::BillingItem(const Json& context) {
  // The server's "sale_type" goes into sale_icon, so that one needs an explicit key.
  VL_READ_FIELDS(context, id, sort, product_id, price, description, amount_paid, amount_free, upper_limit,
                 purchase_count, illust_id, begin_at, end_at, created_at)("sale_type", sale_icon);
}

EventBillingTop::EventBillingTop(const Json& context) {
  const FieldReader read(context);
  read.Required("billing_list", billing_list);
  // Without the key the map stays empty, so a lookup must allow for a missing bracket.
  if (!context.contains("age_limit")) return;
  const JsonMap limits = read.Map("age_limit");
  if (!limits) FieldReader::Reject("age_limit", "is no map");
  for (const char* bracket : {"1", "2", "3"}) age_limit[bracket] = SafeLoad<int>(*limits, bracket);
}

}  // namespace VL::API
