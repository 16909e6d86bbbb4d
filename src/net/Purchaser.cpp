/*
 * Runs the store service and acts as its listener. StartService fills _builder with the products
 * on sale and starts the store, which answers through the overridden methods. _state goes to
 * DURING at a start, then to SUCCESS, or to FAILURE once the attempts are used up. Payments and
 * failures go to the two actions that Initialize stores, so it has to be called before a purchase.
 */
#include "net/Purchaser.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Constants.h"
#include "base/Log.h"
#include "engine/core/Guarded.h"
#include "master/DBManager.h"
#include "player/UserDataManager.h"

namespace VL {
namespace {

constexpr int MAX_ATTEMPTS = 3;

}  // namespace

void Purchaser::Initialize(Action<const Store::Payment&> successCB, Action<Store::PurchaseFailure> failureCB) {
  _successCB = std::move(successCB);
  _failureCB = std::move(failureCB);
  // The new actions take effect even when the service is ready; just the restart is skipped.
  if (_state != STATE::SUCCESS) ReInitialize();
}

void Purchaser::ReInitialize() {
  _retryCounter = 0;
  _state = STATE::DURING;
  StartService();
}

bool Purchaser::Purchase(const std::string& productID) {
  Log("Purchase:" + productID);
  if (_store.HasProduct(productID)) {
    _store.InitiatePurchase(productID);
    return true;
  }
  // It may have gone on sale since the service started. The service learns of it at its next start.
  LogError("undefined item");
  AddProduct(productID);
  return false;
}

void Purchaser::Restore(const Action<bool>& callback) const {
  Log("RestorePurchases FAIL. Not supported on this platform. Current = Android");
  callback(true);
}

void Purchaser::StartService() {
  _builder.publicKey = Constants::GetSettings().storePublicKey;
  // _builder outlives a start, so a product that Purchase added is still in it at the next one.
  InitProduct();
  _store.Initialize(*this, _builder);
}

void Purchaser::InitProduct() {
  for (const auto* row : DBManager::Inst().GetBillingGoogle()) AddProduct(row->product_id, row->begin_at, row->end_at);
}

void Purchaser::AddProduct(const std::string& productID) {
  for (const auto* row : DBManager::Inst().GetBillingGoogle()) {
    // The first row with this id decides. An id that is not in the table adds nothing.
    if (row->product_id == productID) return AddProduct(productID, row->begin_at, row->end_at);
  }
}

void Purchaser::AddProduct(const std::string& productID, const std::string& beginAt, const std::string& endAt) {
  const DateTime now = UserDataManager::Inst().GetSystemTime();
  // An empty bound is open, and both bounds are inclusive: a product sold from 10:00 to 12:00 is
  // added at exactly 10:00 and at exactly 12:00.
  if (!beginAt.empty() && DateTime::Parse(beginAt) > now) return;
  if (!endAt.empty() && DateTime::Parse(endAt) < now) return;
  // InitProduct runs at every start, so without this test a retry would list the products twice.
  if (std::ranges::count(_builder.productIds, productID) == 0) _builder.productIds.push_back(productID);
}

void Purchaser::OnInitialized() {
  LogError("OnInitialized");
  _state = STATE::SUCCESS;
}

void Purchaser::OnInitializeFailed(Store::InitializationFailure reason) {
  LogError(fmt::format("OnInitializeFailed:{}", Store::NameOf(reason)));
  // The first and second failure start the service again at once (1 < 3, 2 < 3); the third gives
  // FAILURE. ReInitialize sets the count back for a fresh round.
  if (++_retryCounter < MAX_ATTEMPTS) {
    StartService();
  } else {
    _retryCounter = 0;
    _state = STATE::FAILURE;
  }
}

Store::Processing Purchaser::ProcessPurchase(const Store::Payment& payment) {
  // Complete is returned only after the action has run to its end, so the store does not close a
  // payment that the game failed to take in.
  return Guarded([&] { _successCB(payment); }) ? Store::Processing::Complete : Store::Processing::Pending;
}

void Purchaser::OnPurchaseFailed(const std::string&, Store::PurchaseFailure reason) {
  LogError(Store::NameOf(reason));
  Guarded([&] { _failureCB(reason); });
}

}  // namespace VL
