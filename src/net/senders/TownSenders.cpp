/*
 * Builds the requests for the town shop, the black smith shop and the bar. They go through Call
 * with no merge; the bar's accept and receive both name the same kind of request_id.
 */
#include "net/APIManager.h"

namespace VL::API {

APIRequest& APIManager::SendTownShopTopApi(int shopType) { return Call("/town_shop/index", {{"shop_type", shopType}}); }

// Unlike selling, buying also sends the shop type and a token. The ids and amounts are separate
// lists that the caller keeps in matching order.
APIRequest& APIManager::SendTownShopBuyApi(int shopType, int token, const Ids& ids, const Ids& amountList) {
  return Call("/town_shop/buy", {{"shop_type", shopType}, {"token", token}, {"ids", ids}, {"amount_list", amountList}});
}

APIRequest& APIManager::SendTownShopSellApi(const Ids& ids, const Ids& amountList) {
  return Call("/town_shop/sell", {{"ids", ids}, {"amount_list", amountList}});
}

APIRequest& APIManager::SendTownBlackSmithShopTopApi() { return Call("/town_black_smith_shop/index"); }

APIRequest& APIManager::SendTownBarTopApi() { return Call("/town_bar/index"); }

APIRequest& APIManager::SendTownBarAcceptApi(int requestId) {
  return Call("/town_bar/accept", {{"request_id", requestId}});
}

APIRequest& APIManager::SendTownBarReceiveApi(int requestId) {
  return Call("/town_bar/receive", {{"request_id", requestId}});
}

}  // namespace VL::API
