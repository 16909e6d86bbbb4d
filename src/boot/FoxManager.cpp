/*
 * Reports milestones to the device's ad measurement, as a name, a conversion point and the current
 * user's ID. Init activates the service with the keys from the settings before it reports the
 * install. Nothing here remembers what was sent, so a "first" event goes out whenever its method
 * is called.
 */
#include "boot/FoxManager.h"

#include "base/Constants.h"
#include "platform/Device.h"
#include "player/UserDataManager.h"

namespace VL {
namespace {

constexpr int APP_ID = 9416;

// `purchase` stays empty for milestones that involve no payment.
void Send(std::string name, int conversionPointId, std::optional<AdMeasurement::Purchase> purchase = {}) {
  const std::string userId = std::to_string(UserDataManager::Inst().GetUserID());
  Device::Inst().Ads().TrackEvent({std::move(name), conversionPointId, userId, std::move(purchase)});
}

// Describes one unit of the item, priced in yen.
AdMeasurement::Purchase PurchaseOf(const API::EventBillingTop::BillingItem& item) {
  return {.price = static_cast<double>(item.price),
          .currency = "JPY",
          .orderId = std::to_string(item.id),
          .itemName = item.description,
          .productCode = item.product_id,
          .quantity = 1};
}

}  // namespace

void FoxManager::Init() {
  const Settings& settings = Constants::GetSettings();
  Device::Inst().Ads().Activate({APP_ID, settings.adAppKey, settings.adAppSalt});
  Device::Inst().Ads().TrackInstall();
}

void FoxManager::CallFirstTitleTap() { Send("TitleTap", 11810); }

void FoxManager::CallStartTutorial() { Send("TutorialStart", 11811); }

void FoxManager::CallEndTutorial() { Send("TutorialEnd", 11812); }

void FoxManager::CallFirstMypage() { Send("Mypage", 11813); }

void FoxManager::CallFirstGvG() { Send("GvG", 11815); }

// Does not send the ordinary purchase event too; a caller that wants both calls both methods.
void FoxManager::CallFirstPurchase(const API::EventBillingTop::BillingItem& item) {
  Send("FirstPurchase", 11814, PurchaseOf(item));
}

void FoxManager::CallPurchase(const API::EventBillingTop::BillingItem& item) {
  Send("Purchase", 11834, PurchaseOf(item));
}

}  // namespace VL
