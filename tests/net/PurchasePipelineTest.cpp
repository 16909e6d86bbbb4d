/*
 * Drives purchases through PurchasePipeline against a sandbox server and store that can be told to
 * fail, and checks the result codes, the credited stones and the receipts kept on disk. A tap
 * leads through a confirm call, the store's payment and a report; the receipt stays in the cache
 * file while its report has not succeeded. Relaunch plays a killed and restarted game, after which
 * a kept receipt must have been credited exactly once. Faults are therefore set before the step
 * that should meet them, and receipts are counted before a relaunch clears them.
 */
#include "net/PurchasePipeline.h"

#include <gmock/gmock.h>

#include "base/Files.h"
#include "platform/CacheSystem.h"
#include "platform/Device.h"
#include "tests/support/ApiFixture.h"

namespace VL {
namespace {

using enum PurchasePipeline::ErrorCode;
using Sandbox::Fault;
using testing::ElementsAre;

constexpr char PRODUCT[] = "stones_10";
constexpr int STONES = 10;
constexpr char CONFIRM[] = "/billing/confirm_android";
constexpr char REPORT[] = "/billing/purchase_android";
constexpr char CANCEL[] = "/billing/cancel_android";

class PurchasePipelineTest : public ApiFixture {
 protected:
  PurchasePipelineTest() : ApiFixture("new") {
    // An adult, whose purchases no monthly limit stops.
    server.ChangePlayer([](Sandbox::Call& call) { call.account.Status()["age_type"] = 3; });
    OpenShop();
  }

  void OpenShop() {
    PurchasePipeline::Inst().PurchaserActivate();
    Step(20);
    PurchasePipeline::Inst()._isShoping = true;
  }
  void Relaunch() {
    // Faults go first, so that the new start can deliver the kept receipts to a server that
    // answers normally.
    server.ClearFaults();
    Launch();
    OpenShop();
  }
  void Tap(const std::string& product = PRODUCT) {
    PurchasePipeline::Inst().CallPurchase(product, Unowned([this](int code) { codes.push_back(code); }));
  }
  /// Buys, answers any dialog, and gives the shop's result.
  int Buy(const std::string& product = PRODUCT) {
    // Emptied so that the count below covers this purchase alone. With no answer, at(0) throws
    // instead of reading past the end.
    codes.clear();
    Tap(product);
    Step(20);
    // Pressed before the codes are counted, so that a code given only once the dialog closes is
    // counted too.
    if (!host().dialogs.empty()) host().PressOk();
    EXPECT_EQ(codes.size(), 1u);
    return codes.at(0);
  }
  int Credited() { return server.Player().Status().value("coin_1st_paid", 0); }
  // A missing or unreadable file counts as 0, because a null Json has size 0. A result of 0
  // therefore does not prove that the file is gone.
  static size_t KeptReceipts() { return CacheSystem::Load(PurchasePipeline::BillingPath).value_or(Json()).size(); }
  static Store& AppStore() { return Device::Inst().AppStore(); }

  std::vector<int> codes;
};

TEST_F(PurchasePipelineTest, CreditsAPurchaseAndTakesOneAtATime) {
  Tap("");
  // This tap starts the purchase and the next one arrives while it is still running. That is why
  // TASK_HEAVY is listed before SUCCESS.
  Tap();
  Tap();
  EXPECT_FALSE(host().isLoading);
  Step(20);
  EXPECT_THAT(codes, ElementsAre(PRODUCT_ID_ERROR, TASK_HEAVY, SUCCESS));
  EXPECT_EQ(player()._user_status->GetGem(1), STONES);
  EXPECT_EQ(KeptReceipts(), 0u);

  EXPECT_EQ(Buy("launch_pack"), ITEM_LIST_ERROR) << "its sale has ended";
  EXPECT_EQ(Buy("starter_pack"), SUCCESS);
  EXPECT_EQ(Buy("starter_pack"), PURCHASE_LIMIT);
}

TEST_F(PurchasePipelineTest, APaymentIsCreditedOnceWheneverTheGameIsKilled) {
  int payments = 0;
  // Each round lets the game live one frame longer before the kill: 0, 1, 2 and so on. The loop
  // ends once a round lasts long enough for its answer, as codes is not cleared here.
  for (int frames = 0; codes.empty(); ++frames) {
    SCOPED_TRACE(frames);
    Tap();
    Step(frames);
    // Counts a round as paid if its receipt is on disk or its answer has come, and adds at most 1.
    // It must run before Relaunch, which empties the queue. After two paid rounds the account must
    // hold 2 * 10 = 20 stones.
    payments += KeptReceipts() == 1 || !codes.empty();
    Relaunch();
    ASSERT_EQ(Credited(), payments * STONES);
    ASSERT_EQ(KeptReceipts(), 0u);
  }
  EXPECT_GE(payments, 2) << "at least one kill fell between the payment and its answer";
}

TEST_F(PurchasePipelineTest, AFailedReportKeepsTheReceiptForTheNextStart) {
  // With cutsReply the report may have reached the server already, so sending it again after the
  // relaunch must not credit it twice.
  const std::pair<Fault, int> cases[] = {
      {{.cutsRequest = true}, UPDATE_ERROR}, {{.cutsReply = true}, UPDATE_ERROR},
      {{.errCode = 5}, UPDATE_ERROR},        {{.errCode = 2}, UPDATE_ERROR},
      {{.resStatus = 201}, UPDATE_ERROR},    {{.resStatus = 4, .errCode = 201}, STORE_ERROR},
  };
  int payments = 0;
  for (auto [fault, code] : cases) {
    SCOPED_TRACE(++payments);
    // The binding is a copy of the constant case, so the path can be filled in here.
    fault.path = REPORT;
    server.AddFault(fault);
    EXPECT_EQ(Buy(), code);
    EXPECT_EQ(KeptReceipts(), 1u);
    Relaunch();
    EXPECT_EQ(Credited(), payments * STONES);
    EXPECT_EQ(KeptReceipts(), 0u);
  }
}

TEST_F(PurchasePipelineTest, KeptReceiptsThatDoNotReadAreSetAsideAndNeverOverwritten) {
  server.AddFault({.path = REPORT, .cutsRequest = true});
  EXPECT_EQ(Buy(), UPDATE_ERROR);
  const std::filesystem::path file = CacheSystem::ToPath(PurchasePipeline::BillingPath);
  // The first 40 characters leave the JSON cut off in the middle, so it no longer parses. The
  // saved queue has to be longer than that.
  const std::string damaged = Files::Read(file).value().substr(0, 40);
  Files::Write(file, damaged);

  // The next start cannot report it, and its next failed report saves the queue again.
  Relaunch();
  server.AddFault({.path = REPORT, .cutsRequest = true});
  EXPECT_EQ(Buy(), UPDATE_ERROR);
  // The 1 is the new receipt. The damaged text was not read back into the queue.
  EXPECT_EQ(KeptReceipts(), 1u);
  int copies = 0;
  // The test does not know the name of the copy, so it looks for the damaged text in every entry
  // of the folder.
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
    copies += Files::Read(entry.path()) == damaged;
  }
  EXPECT_EQ(copies, 1);
}

TEST_F(PurchasePipelineTest, APaymentThatNobodyAwaitsIsConfirmedFirstEvenAfterARelaunch) {
  // Starts afresh without the shop that the constructor opened, so that the store already holds
  // the payment when the purchaser is activated.
  Launch();
  AppStore().AddUnconfirmedPayment(PRODUCT);
  server.AddFault({.path = CONFIRM, .cutsRequest = true});
  OpenShop();
  EXPECT_EQ(KeptReceipts(), 1u);
  Relaunch();
  EXPECT_EQ(Credited(), STONES);
  // No tap asked for this payment, so no callback may receive a code.
  EXPECT_TRUE(codes.empty());
}

TEST_F(PurchasePipelineTest, NoFailureBlocksTheNextPurchase) {
  server.AddFault({.path = CONFIRM, .patch = {{"receipt_id", nullptr}}});
  EXPECT_EQ(Buy(), RECEIPT_ID_ERROR);
  server.AddFault({.path = CONFIRM, .errCode = 5});
  EXPECT_EQ(Buy(), RECEIPT_ID_ERROR);
  server.AddFault({.path = CONFIRM, .resStatus = 201});
  EXPECT_EQ(Buy(), API_ERROR);

  AppStore().FailNextPurchase(Store::PurchaseFailure::UserCancelled);
  EXPECT_EQ(Buy(), BACK_CALL);
  server.AddFault({.path = CANCEL, .resStatus = 4});
  AppStore().FailNextPurchase(Store::PurchaseFailure::PaymentDeclined);
  EXPECT_EQ(Buy(), PURCHASE_ERROR);
  // The two failures in the store are each reported as a cancel. The three failed confirms before
  // them send none, as no payment had begun.
  EXPECT_EQ(Seen(CANCEL), 2);

  EXPECT_EQ(Buy(), SUCCESS);
  EXPECT_EQ(Credited(), STONES);
}

TEST_F(PurchasePipelineTest, TheStoreGetsThreeAttemptsToStart) {
  Launch();
  // Opening the shop uses up three of the five failures and ends in FAILURE. The next
  // initialization meets the last two and succeeds on its third attempt.
  AppStore().FailNextInitializations(5);
  OpenShop();
  EXPECT_EQ(PurchasePipeline::Inst().GetPurchaserState(), Purchaser::STATE::FAILURE);
  PurchasePipeline::Inst().PurchaserInitialize();
  Step(10);
  EXPECT_EQ(PurchasePipeline::Inst().GetPurchaserState(), Purchaser::STATE::SUCCESS);
}

}  // namespace
}  // namespace VL
