/*
 * Takes purchases through three steps and keeps them in _billingList under ids that hold for this
 * run alone. StartPurchase picks the step from the fields still empty; each answer fills one and
 * calls it again, until send_3_solution shows the server the receipt. _userActionID marks the
 * player's own purchase, and _awaitsStore says that the store still owes it an answer. Endings
 * pass through Release, which drops an unpaid entry, and TellShop, which answers the shop.
 * PurchaserActivate has to come first, as it loads the kept receipts and creates the purchaser.
 */
#include "net/PurchasePipeline.h"

#include <fmt/format.h>

#include <array>
#include <utility>
#include <vector>

#include "base/DictionaryExtension.h"
#include "base/Log.h"
#include "net/APIManager.h"
#include "platform/CacheSystem.h"
#include "platform/Device.h"

namespace VL {
namespace {

using ErrorCode = PurchasePipeline::ErrorCode;

/// A refusal arrives as its code in decimal; any other text is the network's.
ErrorCode CodeOf(const std::string& failure, ErrorCode otherwise) {
  // The text "101" gives PURCHASE_LIMIT, while "timeout" gives the code passed as otherwise.
  for (const ErrorCode code : {ErrorCode::PURCHASE_LIMIT, ErrorCode::STORE_ERROR, ErrorCode::PURCHASED}) {
    if (failure == std::to_string(code)) return code;
  }
  return otherwise;
}

}  // namespace

void PurchasePipeline::PurchaserActivate() {
  if (_purchaser) return;
  _isShoping = false;
  // Has to come before the store starts. SaveBillingData writes the whole list, so a payment that
  // arrived before the load would overwrite the receipts on disk.
  LoadBillingData();
  _purchaser.emplace(Device::Inst().AppStore());
  PurchaserInitialize();
  PurchaseRetry();
}

// Needs PurchaserActivate to have run, or value() throws std::bad_optional_access.
void PurchasePipeline::PurchaserInitialize() {
  _purchaser.value().Initialize({this, &PurchasePipeline::OnPaid}, {this, &PurchasePipeline::OnStoreFailed});
}

void PurchasePipeline::CallPurchase(const std::string& productId, Action<int> callback) {
  if (productId.empty() || _userActionID != 0) {
    // The refused action is called directly and never stored, so the purchase under way keeps its
    // own _callback.
    if (_isShoping) callback(productId.empty() ? PRODUCT_ID_ERROR : TASK_HEAVY);
    return;
  }
  _callback = std::move(callback);
  // The id is set before the purchase starts, because CallbackWrapper tells the shop about a
  // failure only when the id is the current one.
  _userActionID = Add({.product_id = productId});
  Log(fmt::format("StartPurchase:{}", _userActionID));
  StartPurchase(_userActionID);
}

// The purchase itself goes on without the shop. Until it is released, a reopened shop gets
// TASK_HEAVY from CallPurchase.
void PurchasePipeline::PurchaserReset() {
  _isShoping = false;
  _callback = {};
}

void PurchasePipeline::LoadBillingData() {
  for (BillingData& data : ReadKeptReceipts()) Add(std::move(data));
}

std::vector<PurchasePipeline::BillingData> PurchasePipeline::ReadKeptReceipts() {
  using Fields = std::array<std::string, 3>;
  const auto kept = CacheSystem::Load<std::vector<Fields>>(BillingPath);
  if (!kept) {
    if (CacheSystem::SetAside(BillingPath)) LogError("the kept receipts do not read, and were set aside");
    return {};
  }
  std::vector<BillingData> receipts;
  for (const auto& [productId, receiptId, receipt] : *kept) receipts.push_back({productId, receiptId, receipt});
  return receipts;
}

void PurchasePipeline::SaveBillingData() const {
  Json kept = Json::array();
  for (const auto& [id, data] : _billingList) {
    // The order of the three texts is the one ReadKeptReceipts unpacks, so the two must change
    // together. Unpaid purchases are left out.
    if (!data.receipt.empty()) kept.push_back(Json::array({data.product_id, data.receipt_id, data.receipt}));
  }
  CacheSystem::Save(BillingPath, kept);
}

void PurchasePipeline::PurchaseRetry() {
  if (_billingList.empty()) Log("unnecessary retry...");
  for (const auto& [id, data] : _billingList) {
    // A receipt kept without a receipt_id begins at send_1_prepare; the others go straight to
    // send_3_solution.
    if (!data.receipt.empty()) StartPurchase(id);
  }
}

int PurchasePipeline::Add(BillingData data) {
  // Counting up first makes 1 the first id, which leaves 0 free to mean that the player is buying
  // nothing.
  _billingList[++_billingIndex] = std::move(data);
  return _billingIndex;
}

// What a purchase lacks decides its next step, so a payment that nobody asked for in this run skips the store.
void PurchasePipeline::StartPurchase(int id) {
  const BillingData& data = _billingList.at(id);
  if (data.receipt_id.empty()) {
    send_1_prepare(id);
  } else if (data.receipt.empty()) {
    send_2_billing(id);
  } else {
    send_3_solution(id);
  }
}

// Sets an action for each of the four outcomes. One left out could leave _userActionID set, and
// CallPurchase would then refuse further purchases.
void PurchasePipeline::send_1_prepare(int id) {
  Log(fmt::format("send_1_prepare:{}", id));
  APIManager::Inst()
      .SendBillingConfirmAndroidApi(_billingList.at(id).product_id, 0)
      .Then(this, [this, id](const Json& reply) { OnConfirmed(id, reply); })
      .OnCode(this, [this, id] { CallbackWrapper(id, RECEIPT_ID_ERROR); })
      .OnFailure(this, [this, id](const std::string& failure) { CallbackWrapper(id, CodeOf(failure, API_ERROR)); })
      .OnDropped(this, [this, id] { CallbackWrapper(id, API_ERROR); });
}

void PurchasePipeline::OnConfirmed(int id, const Json& reply) {
  const auto receiptId = SafeLoad<std::int64_t>(reply, "receipt_id");
  if (receiptId == 0) return CallbackWrapper(id, RECEIPT_ID_ERROR);
  BillingData& data = _billingList.at(id);
  data.receipt_id = std::to_string(receiptId);
  // The receipt came before its receipt_id. Saving the pair lets the next start report it without
  // opening another purchase.
  if (!data.receipt.empty()) SaveBillingData();
  StartPurchase(id);
}

void PurchasePipeline::send_2_billing(int id) {
  Log(fmt::format("send_2_billing:{}", id));
  _awaitsStore = _purchaser && _purchaser->Purchase(_billingList.at(id).product_id);
  if (_awaitsStore) return;
  LogError("init retry.");
  CallbackWrapper(id, ITEM_LIST_ERROR);
}

void PurchasePipeline::OnPaid(const Store::Payment& payment) {
  // Another product's payment may arrive while the player's is awaited. It gets an entry of its
  // own with no receipt_id, and _awaitsStore stays set for the player's. Testing the flag first
  // also keeps at() from being called with id 0, which would throw.
  const bool isAwaited = _awaitsStore && _billingList.at(_userActionID).product_id == payment.productId;
  if (isAwaited) _awaitsStore = false;
  const int id = isAwaited ? _userActionID : Add({.product_id = payment.productId});
  // A filled receipt is what makes StartPurchase skip the store and Release keep the entry.
  _billingList.at(id).receipt = payment.receipt;
  StartPurchase(id);
  // Last, so that the report goes out even if the disk is full.
  SaveBillingData();
}

void PurchasePipeline::OnStoreFailed(Store::PurchaseFailure reason) {
  // A failure that no purchase of the player awaits is ignored, and clearing the flag here makes a
  // second report of the same failure count as such.
  if (!std::exchange(_awaitsStore, false)) return;
  // The shop hears at once, but the next purchase must wait for the server, however that answers.
  const Action<> release(this, [this, id = _userActionID] { Release(id); });
  APIManager::Inst()
      .SendBillingCancelAndroidApi(_billingList.at(_userActionID).receipt_id)
      .Then(release)
      .Otherwise(release);
  TellShop(reason == Store::PurchaseFailure::UserCancelled ? BACK_CALL : PURCHASE_ERROR);
}

void PurchasePipeline::send_3_solution(int id) {
  Log(fmt::format("send_3_solution:{}", id));
  const BillingData& data = _billingList.at(id);
  // Neither a bare code nor a dropped request shows that the server took the receipt, so both end
  // in UPDATE_ERROR and the entry stays.
  const Action<> keepReceipt(this, [this, id] { OnReported(id, UPDATE_ERROR); });
  APIManager::Inst()
      .SendBillingPurchaseAndroidApi(data.receipt_id, data.receipt, data.product_id)
      .Then(this, [this, id] { OnReported(id, SUCCESS); })
      .OnFailure(this, [this, id](const std::string& failure) { OnReported(id, CodeOf(failure, UPDATE_ERROR)); })
      .OnCode(keepReceipt)
      .OnDropped(keepReceipt);
}

void PurchasePipeline::OnReported(int id, ErrorCode code) {
  // PURCHASED counts as taken too, otherwise the same receipt would be reported at each start.
  // After a 101 or 201 it is kept.
  if (code == SUCCESS || code == PURCHASED) DisacardReceipt(id);
  CallbackWrapper(id, code);
}

void PurchasePipeline::DisacardReceipt(int id) {
  _billingList.erase(id);
  SaveBillingData();
}

void PurchasePipeline::CallbackWrapper(int id, ErrorCode code) {
  Log(fmt::format("CallbackWrapper:{}:{}", id, static_cast<int>(code)));
  // Read before Release, which sets _userActionID to 0. Release in turn comes before TellShop, so
  // that the shop's action can start the next purchase at once.
  const bool isCurrent = id == _userActionID;
  Release(id);
  if (isCurrent) TellShop(code);
}

// A purchase that has been paid for stays, for the next start to report.
void PurchasePipeline::Release(int id) {
  if (id == _userActionID) _userActionID = 0;
  std::erase_if(_billingList, [&](const auto& entry) { return entry.first == id && entry.second.receipt.empty(); });
}

void PurchasePipeline::TellShop(ErrorCode code) {
  // The action is taken out before it runs, so it runs once, and a new one that it stores through
  // CallPurchase is not wiped afterwards.
  if (_isShoping) std::exchange(_callback, {})(code);
}

}  // namespace VL
