// Buying stones. Each purchase is a row of the account's "purchases"; it has an "order_id" once it has been paid.

#include "sandbox/server/BillingLimits.h"
#include "sandbox/server/Rewards.h"
#include "sandbox/server/Routes.h"

namespace VL::Sandbox {
namespace {

constexpr char PURCHASES[] = "purchases";

// These go out as the code of a refusal, through Decline.
constexpr int PURCHASE_LIMIT = 101;
constexpr int STORE_ERROR = 201;
constexpr int ALREADY_TAKEN = 202;

[[noreturn]] void Decline(int code) { Refuse("購入を完了できませんでした。", ResponseStatus::DIALOG, code); }

const Json& Product(const Call& call) {
  const Json* product = call.master.Find("m_billing_google", {{"product_id", call.request.Text("product_id")}});
  if (!product) Decline(STORE_ERROR);
  return *product;
}

// Opens a purchase: it checks the limits, adds an unpaid row and returns its id as "receipt_id".
// Purchase needs that id to complete the row, and Cancel needs it to drop the row.
void Confirm(Call& call) {
  const Json& product = Product(call);
  const Json& productId = product.at("product_id");
  const int limit = product.at("upper_limit");
  const Json paid = SelectRows(call.account.Table(PURCHASES), {{"product_id", productId}, {"is_paid", true}});
  // Only paid rows count, so abandoned attempts use up nothing. A limit of 0 means no limit.
  if (limit > 0 && std::ssize(paid) >= limit) Decline(PURCHASE_LIMIT);
  // What the age bracket may still spend this month decides, as the shop shows it.
  StartBillingMonth(call);
  const Json& status = call.account.Status();
  const std::int64_t spent = SafeLoad<int>(status, "billing_monthly_price");
  // Reaching the limit exactly is allowed: with 4500 spent and a limit of 5000, a price of 500
  // passes and 501 is declined. The sum is 64 bits wide, so it cannot overflow.
  if (spent + product.at("price").get<int>() > MonthlyLimit(SafeLoad<int>(status, "age_type"))) Decline(PURCHASE_LIMIT);

  const int id = NextId(call.account.Table(PURCHASES));
  call.account.Add(PURCHASES, {{"id", id}, {"product_id", productId}, {"is_paid", false}});
  call.reply["receipt_id"] = id;
}

void Credit(Call& call, const Json& product) {
  // The month is brought up to date first, because the price is then added to the monthly total.
  StartBillingMonth(call);
  Json& status = call.account.Status();
  status["last_billing_at"] = call.now.ToString();
  AddTo(status, "billing_monthly_price", product.at("price"));
  AddTo(status, "coin_1st_paid", product.at("amount_paid"));
  AddTo(status, "coin_1st_free", product.at("amount_free"));
}

void Purchase(Call& call) {
  const Json& product = Product(call);
  const Json& productId = product.at("product_id");
  // With exceptions turned off, malformed text gives a discarded value instead of throwing, and
  // the checks below deal with it.
  const Json receipt = Json::parse(call.request.Text("receipt_data"), nullptr, false);
  const auto orderId = SafeLoad<std::string>(receipt, "orderId");
  if (orderId.empty() || !Matches(receipt, {{"productId", productId}})) Decline(STORE_ERROR);
  // An order id is kept on its paid row, so the same receipt cannot be credited twice.
  if (call.account.Find(PURCHASES, {{"order_id", orderId}})) Decline(ALREADY_TAKEN);

  // The row must still be unpaid and must be for the same product, which ties the payment to one
  // earlier Confirm.
  Json* purchase = call.account.Find(
      PURCHASES, {{"id", call.request.Int("receipt_id")}, {"product_id", productId}, {"is_paid", false}});
  if (!purchase) Decline(STORE_ERROR);
  purchase->update({{"is_paid", true}, {"order_id", orderId}, {"created_at", call.now.ToString()}});
  Credit(call, product);
}

void Cancel(Call& call) {
  // Paid rows stay, since the purchase limit and the check for used order ids depend on them.
  RemoveRows(call.account.Table(PURCHASES), {{"id", call.request.Int("receipt_id")}, {"is_paid", false}});
}

const Routes ROUTES = {
    {"/billing/confirm_android", Confirm},
    {"/billing/purchase_android", Purchase},
    {"/billing/cancel_android", Cancel},
};

}  // namespace
}  // namespace VL::Sandbox
