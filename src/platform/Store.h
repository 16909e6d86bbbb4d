#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VL {

/// The in-app purchase service for consumable products. This stand-in takes no money: every purchase succeeds unless
/// it has been scripted to fail. Answers reach the listener in a later Update(), never inside the call that asked.
class Store {
 public:
  enum class InitializationFailure { PurchasingUnavailable, NoProductsAvailable };
  enum class PurchaseFailure { UserCancelled, PaymentDeclined, ProductUnavailable };
  /// Whether the listener is done with a payment, or will call ConfirmPendingPurchase later.
  enum class Processing { Complete, Pending };

  struct Configuration {
    std::string publicKey;
    std::vector<std::string> productIds;
  };

  struct Payment {
    std::string productId;
    /// A JSON object with "productId" and an "orderId" that no other payment has.
    std::string receipt;
  };

  class Listener {
   public:
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailure reason) = 0;
    virtual Processing ProcessPurchase(const Payment& payment) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, PurchaseFailure reason) = 0;

   protected:
    ~Listener() = default;
  };

  static std::string_view NameOf(InitializationFailure reason);
  static std::string_view NameOf(PurchaseFailure reason);

  /// Unconfirmed payments are delivered again after a successful start.
  void Initialize(Listener& listener, Configuration configuration);
  /// A listener calls this before it is destroyed; answers still on their way are dropped.
  void Disconnect();
  /// The products of the last successful start.
  const std::vector<std::string>& Products() const { return _products; }
  bool HasProduct(std::string_view productId) const;
  void InitiatePurchase(const std::string& productId);
  void ConfirmPendingPurchase(std::string_view productId);

  /// Delivers the answers that are due. Called once a frame.
  void Update();

  // Scripting.
  void FailNextInitializations(int count) { _initializationFailures = count; }
  void FailNextPurchase(PurchaseFailure reason) { _nextFailure = reason; }
  /// A payment made while the game was not listening.
  void AddUnconfirmedPayment(const std::string& productId);

 private:
  void FinishInitialization(const Configuration& configuration);
  void Deliver(Payment payment);

  Listener* _listener = nullptr;
  std::vector<std::string> _products;
  std::vector<Payment> _unconfirmed;
  std::deque<std::function<void()>> _answers;
  std::optional<PurchaseFailure> _nextFailure;
  int _initializationFailures = 0;
};

}  // namespace VL
