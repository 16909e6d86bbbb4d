#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "platform/Store.h"

namespace VL {

/// The game's side of the in-app purchase service: it registers the stone products that are on sale, keeps track of
/// whether the service is ready, and passes payments and failures on.
class Purchaser final : private Store::Listener {
 public:
  enum class STATE { NONE, DURING, SUCCESS, FAILURE };

  explicit Purchaser(Store& store) : _store(store) {}
  ~Purchaser() { _store.Disconnect(); }
  Purchaser(const Purchaser&) = delete;
  Purchaser& operator=(const Purchaser&) = delete;

  /// Starts the service, unless it is ready. A payment whose action throws stays open, and is delivered again.
  void Initialize(Action<const Store::Payment&> successCB, Action<Store::PurchaseFailure> failureCB);
  void ReInitialize();
  STATE State() const { return _state; }

  /// False when the service does not know the product.
  bool Purchase(const std::string& productID);
  void Finish(const std::string& productID) { _store.ConfirmPendingPurchase(productID); }
  const std::vector<std::string>& GetProcess() const { return _store.Products(); }
  /// Consumable products have nothing to restore on this platform.
  void Restore(const Action<bool>& callback) const;

 private:
  void StartService();
  void InitProduct();
  void AddProduct(const std::string& productID);
  void AddProduct(const std::string& productID, const std::string& beginAt, const std::string& endAt);

  void OnInitialized() override;
  void OnInitializeFailed(Store::InitializationFailure reason) override;
  Store::Processing ProcessPurchase(const Store::Payment& payment) override;
  void OnPurchaseFailed(const std::string& productId, Store::PurchaseFailure reason) override;

  Store& _store;
  Store::Configuration _builder;
  STATE _state = STATE::NONE;
  int _retryCounter = 0;
  Action<const Store::Payment&> _successCB;
  Action<Store::PurchaseFailure> _failureCB;
};

}  // namespace VL
