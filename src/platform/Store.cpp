/*
 * Plays the purchase service with a queue of closures. Initialize and InitiatePurchase only add an
 * answer, and Update runs it later against the current listener. Payments that the listener leaves
 * pending stay in a list until they are confirmed, or until the next successful start queues them
 * for delivery again.
 */
#include "platform/Store.h"

#include <algorithm>
#include <utility>

#include "base/Json.h"
#include "platform/Guid.h"

namespace VL {
namespace {

Store::Payment NewPayment(const std::string& productId) {
  return {productId, Json{{"productId", productId}, {"orderId", NewGuid()}}.dump()};
}

}  // namespace

std::string_view Store::NameOf(InitializationFailure reason) {
  // Indexed by the enumerator's value, so the names must follow the enum's order.
  constexpr std::string_view NAMES[] = {"PurchasingUnavailable", "NoProductsAvailable"};
  return NAMES[static_cast<int>(reason)];
}

std::string_view Store::NameOf(PurchaseFailure reason) {
  constexpr std::string_view NAMES[] = {"UserCancelled", "PaymentDeclined", "ProductUnavailable"};
  return NAMES[static_cast<int>(reason)];
}

void Store::Initialize(Listener& listener, Configuration configuration) {
  _listener = &listener;
  _answers.emplace_back([this, configuration = std::move(configuration)] { FinishInitialization(configuration); });
}

void Store::Disconnect() {
  _listener = nullptr;
  // The queued answers use the listener without a null check, so they must go with it.
  _answers.clear();
}

bool Store::HasProduct(std::string_view productId) const {
  return std::ranges::find(_products, productId) != _products.end();
}

void Store::InitiatePurchase(const std::string& productId) {
  // Taking the scripted failure clears it, so it affects one purchase only. An unknown product
  // uses it up too, and then reports ProductUnavailable in its place.
  auto failure = std::exchange(_nextFailure, std::nullopt);
  if (!HasProduct(productId)) failure = PurchaseFailure::ProductUnavailable;
  if (failure) {
    _answers.emplace_back([this, productId, failure] { _listener->OnPurchaseFailed(productId, *failure); });
  } else {
    _answers.emplace_back([this, productId] { Deliver(NewPayment(productId)); });
  }
}

void Store::ConfirmPendingPurchase(std::string_view productId) {
  // Removes only the first match: two pending payments for one product need two confirmations.
  const auto payment = std::ranges::find(_unconfirmed, productId, &Payment::productId);
  if (payment != _unconfirmed.end()) _unconfirmed.erase(payment);
}

void Store::Update() {
  // The count is fixed at the start, so answers queued by these callbacks wait for the next
  // Update. The listener is tested each time because a callback may disconnect.
  for (auto due = _answers.size(); due > 0 && _listener; --due) {
    // Moved out and popped before the call, so a Disconnect inside it cannot destroy the running
    // closure.
    const auto answer = std::move(_answers.front());
    _answers.pop_front();
    answer();
  }
}

void Store::AddUnconfirmedPayment(const std::string& productId) { _unconfirmed.push_back(NewPayment(productId)); }

void Store::FinishInitialization(const Configuration& configuration) {
  if (_initializationFailures > 0) {
    --_initializationFailures;
    _listener->OnInitializeFailed(InitializationFailure::PurchasingUnavailable);
  } else if (configuration.productIds.empty()) {
    _listener->OnInitializeFailed(InitializationFailure::NoProductsAvailable);
  } else {
    _products = configuration.productIds;
    // Empties the list first; Deliver puts back each payment that is still pending. These answers
    // run in a later Update, after OnInitialized.
    for (auto& payment : std::exchange(_unconfirmed, {})) _answers.emplace_back([this, payment] { Deliver(payment); });
    _listener->OnInitialized();
  }
}

void Store::Deliver(Payment payment) {
  if (_listener->ProcessPurchase(payment) == Processing::Pending) _unconfirmed.push_back(std::move(payment));
}

}  // namespace VL
