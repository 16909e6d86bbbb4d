/*
 * Builds the requests behind the home page, information, present box, achievements, book and
 * passbook history. Each passes a fixed path to Call without a merge, and the receive methods take
 * id lists, so several entries can be claimed in one request.
 */
#include "net/APIManager.h"

namespace VL::API {

APIRequest& APIManager::SendHomeTopApi() { return Call("/home/index"); }

APIRequest& APIManager::SendInformationTopApi() { return Call("/information/index"); }

APIRequest& APIManager::SendInformationReadApi(int informationId) {
  return Call("/information/read", {{"information_id", informationId}});
}

// Page and sort are passed on as plain ints, with no default and no range check, so the caller
// must supply both.
APIRequest& APIManager::SendPresentBoxTopApi(int page, int sort) {
  return Call("/present_box/index", {{"page", page}, {"sort", sort}});
}

APIRequest& APIManager::SendPresentBoxHistoryApi(int page) { return Call("/present_box/history", {{"page", page}}); }

APIRequest& APIManager::SendPresentBoxReceiveApi(const Ids& ids) {
  return Call("/present_box/receive", {{"ids", ids}});
}

APIRequest& APIManager::SendAchievementTopApi() { return Call("/achievement/index"); }

APIRequest& APIManager::SendAchievementReceiveApi(const Ids& achievementIds) {
  return Call("/achievement/receive", {{"achievement_ids", achievementIds}});
}

APIRequest& APIManager::SendBookTopApi() { return Call("/book/index"); }

APIRequest& APIManager::SendPassBookPurchaseHistrotyApi() { return Call("/passbook/purchase_history"); }

}  // namespace VL::API
