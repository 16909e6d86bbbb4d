#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"
#include "base/Singleton.h"
#include "net/Purchaser.h"

namespace VL {

/// Turns a tap in the stone shop into stones: the server opens a purchase, the store takes the payment, and the server
/// is shown the receipt. A receipt is on disk from the moment it arrives until the server has taken it, so a payment
/// outlives a failure or a kill and is reported again at the next start.
class PurchasePipeline : public Object, public Singleton<PurchasePipeline> {
 public:
  enum ErrorCode {
    SUCCESS = 0,
    PRODUCT_ID_ERROR = 1,
    PROCESSING = 2,
    TASK_HEAVY = 3,  ///< Another purchase is under way.
    RECEIPT_ID_ERROR = 11,
    CONFIRM_ERROR = 12,
    ITEM_LIST_ERROR = 21,  ///< The store does not know the product.
    PURCHASE_ERROR = 22,
    DATA_ERROR = 31,
    SILENT_END = 41,
    PURCHASE_LIMIT = 101,
    STORE_ERROR = 201,
    PURCHASED = 202,     ///< The server had taken the receipt before.
    UPDATE_ERROR = 299,  ///< The report failed, and the receipt is kept.
    API_ERROR = 999,
    BACK_CALL = 1000,  ///< The player cancelled in the store.
  };

  /// The cache key of the kept receipts.
  static constexpr const char* BillingPath = "I2e2v6I0jw";

  /// Starts the store service and reports the kept receipts; only the first call of a run does anything. It needs the
  /// table `m_billing_google`.
  void PurchaserActivate();
  /// Starts the store service again after FAILURE.
  void PurchaserInitialize();
  Purchaser::STATE GetPurchaserState() const { return _purchaser ? _purchaser->State() : Purchaser::STATE::NONE; }

  /// Buys a product. The action gets an `ErrorCode`, at most once and only while the shop is open.
  void CallPurchase(const std::string& productId, Action<int> callback);
  /// The shop has closed.
  void PurchaserReset();

  /// Set by the shop when it opens.
  bool _isShoping = false;

  struct BillingData {
    std::string product_id{};
    /// Empty until the server has opened the purchase.
    std::string receipt_id{};
    /// Empty until the store has taken the payment.
    std::string receipt{};
  };

  /// The receipts kept on disk. A file that does not read may still hold the only copy of a paid receipt, so it is
  /// set aside rather than left for the next save to overwrite.
  static std::vector<BillingData> ReadKeptReceipts();

 private:
  void LoadBillingData();
  void SaveBillingData() const;
  void PurchaseRetry();
  int Add(BillingData data);

  void StartPurchase(int id);
  void send_1_prepare(int id);
  void OnConfirmed(int id, const Json& reply);
  void send_2_billing(int id);
  void OnPaid(const Store::Payment& payment);
  void OnStoreFailed(Store::PurchaseFailure reason);
  void send_3_solution(int id);
  void OnReported(int id, ErrorCode code);

  void DisacardReceipt(int id);
  void CallbackWrapper(int id, ErrorCode code);
  void Release(int id);
  void TellShop(ErrorCode code);

  std::optional<Purchaser> _purchaser;
  /// The purchase that the player is making, and the paid ones that the server has yet to take.
  std::map<int, BillingData> _billingList;
  int _billingIndex = 0;
  /// The purchase that the player is making, or 0.
  int _userActionID = 0;
  bool _awaitsStore = false;
  Action<int> _callback;
};

}  // namespace VL
