/*
 * Builds the requests for gacha pages and draws and for purchases on Android and iOS. Each
 * platform has the same three requests, confirm, purchase and cancel, with the same keys and only
 * the path differing, so a change to one set usually belongs in the other. Confirm works with a
 * product id, cancel with a receipt id, and purchase needs both.
 */
#include "net/APIManager.h"

namespace VL::API {
namespace {

/// A draw that may still be redrawn comes without the status, and gives the player nothing yet.
void MergeFinalDraw(const Json& reply) {
  // Tests only that the key is there, not what it holds. A reply without it leaves the records as
  // they were.
  if (reply.contains("user_status")) StoreMerge::Records(reply);
}

}  // namespace

APIRequest& APIManager::SendGachaTopApi() { return Call("/gacha/index", {}, StoreMerge::GachaPage); }

APIRequest& APIManager::SendGachaRateApi(int tabId) { return Call("/gacha/rate_table", {{"tab_id", tabId}}); }

// MergeFinalDraw is passed uncalled, as the merge for the reply. All six arguments are ints, so a
// wrong order would compile; the keys below show which is which.
APIRequest& APIManager::SendGachaExecuteApi(int gachaId, int gachaCategory, int gachaType, int price,
                                            int executionCount, int token) {
  return Call("/gacha/execute",
              {{"gacha_id", gachaId},
               {"gacha_category", gachaCategory},
               {"gacha_type", gachaType},
               {"price", price},
               {"execution_count", executionCount},
               {"token", token}},
              MergeFinalDraw);
}

APIRequest& APIManager::SendGachaConfirmSelectApi() { return Call("/gacha/confirm_select_gacha"); }

APIRequest& APIManager::SendBillingTopApi() { return Call("/billing/index"); }

APIRequest& APIManager::SendBillingConfirmAndroidApi(const std::string& productId, int ageType) {
  return Call("/billing/confirm_android", {{"product_id", productId}, {"age_type", ageType}});
}

// The three strings share one type, so their order matters: receipt id, receipt data, then product
// id.
APIRequest& APIManager::SendBillingPurchaseAndroidApi(const std::string& receiptId, const std::string& receiptData,
                                                      const std::string& productId) {
  return Call("/billing/purchase_android",
              {{"receipt_id", receiptId}, {"receipt_data", receiptData}, {"product_id", productId}});
}

APIRequest& APIManager::SendBillingCancelAndroidApi(const std::string& receiptId) {
  return Call("/billing/cancel_android", {{"receipt_id", receiptId}});
}

APIRequest& APIManager::SendBillingConfirmIOSApi(const std::string& productId, int ageType) {
  return Call("/billing/confirm_ios", {{"product_id", productId}, {"age_type", ageType}});
}

APIRequest& APIManager::SendBillingPurchaseIOSApi(const std::string& receiptId, const std::string& receiptData,
                                                  const std::string& productId) {
  return Call("/billing/purchase_ios",
              {{"receipt_id", receiptId}, {"receipt_data", receiptData}, {"product_id", productId}});
}

APIRequest& APIManager::SendBillingCancelIOSApi(const std::string& receiptId) {
  return Call("/billing/cancel_ios", {{"receipt_id", receiptId}});
}

}  // namespace VL::API
