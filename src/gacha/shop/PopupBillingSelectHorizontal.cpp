/*
 * Runs the stone shop, from fetching the products to reporting a purchase. Open requests the shop
 * data and shows the popup when the reply arrives; a player without an age bracket is asked for
 * one before ListProducts filters the products and InitInner sorts them and fills the rows. A tap
 * on a row leads through OnSelect, CallBillingConfirmPopup and Buy to the purchase pipeline, whose
 * result comes back to OnPurchased. The reply in _eventBillingTop is the source of each new list,
 * while _itemDataList holds just what passed the filter.
 */
#include "gacha/shop/PopupBillingSelectHorizontal.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/popup/PopupDialogSmall.h"
#include "assets/AssetManager.h"
#include "base/JP.h"
#include "base/Log.h"
#include "boot/FoxManager.h"
#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "gacha/shop/PartsBillingSelectHorizontalIcon.h"
#include "gacha/shop/PopupBillingConfirmAgeLimit.h"
#include "gacha/shop/PopupPurchaseHistory.h"
#include "gacha/shop/PopupShopLegalIndication.h"
#include "home/Openers.h"
#include "net/APIManager.h"
#include "net/PurchasePipeline.h"
#include "net/replies/EventPurchaseHistory.h"
#include "player/UserDataManager.h"
#include "ui/EffectButton.h"
#include "ui/PartsLoading.h"

namespace VL {
namespace {

const RegisterComponent<PopupBillingSelectHorizontal> REGISTRATION("PopupBillingSelectHorizontal");
// Lets other screens open the shop through Opener::StoneShop, without naming this class.
const Openers::Register OPENER(Opener::StoneShop,
                               [](const Openers::Request&) { PopupBillingSelectHorizontal::Open(); });

using ErrorCode = PurchasePipeline::ErrorCode;

/// What each result code of a purchase tells the player; any other code is the store's failure.
struct ResultText {
  ErrorCode code;
  const char* title;
  const char* message;
};
// BACK_CALL has no entry because OnPurchased returns before the lookup.
constexpr ResultText RESULT_TEXTS[] = {
    {ErrorCode::SUCCESS, "RESULT", "ありがとうございます\n購入手続きが完了しました。"},
    {ErrorCode::PURCHASE_LIMIT, "CONFIRM", "この商品はこれ以上購入できません。"},
    {ErrorCode::TASK_HEAVY, "CONFIRM", "購入に失敗しました。\n時間をおいて再度お試しください。"},
    {ErrorCode::API_ERROR, "CONFIRM", "購入に失敗しました。\n時間をおいて再度お試しください。"},
    {ErrorCode::PURCHASED, "CONFIRM", "購入した商品は既に付与されています。"},
    {ErrorCode::UPDATE_ERROR, "CONFIRM",
     "ありがとうございます\n購入手続きが完了しました。\n反映に時間がかかる場合があります。"},
};

std::shared_ptr<API::user_status> Status() { return UserDataManager::Inst()._user_status; }

}  // namespace

void PopupBillingSelectHorizontal::Open(Action<> onClosed) {
  const Ref<PopupBillingSelectHorizontal> popup = Create();
  popup->Init("ショップ");
  popup->_onClosed = std::move(onClosed);
  // The status is stored before the popup opens, because CallOpenPopup reads the age bracket from
  // it.
  APIManager::Inst().SendBillingTopApi().Then(popup, [popup](const Json& reply) {
    UserDataManager::Inst().Set<API::user_status>(reply);
    popup->CallOpenPopup(API::EventBillingTop(reply));
  });
}

void PopupBillingSelectHorizontal::Bind(Binder& children) {
  children(_payCoinText, "payCoinText")(_freeCoinText, "freeCoinText")(_scrollContent, "list/content");
  children(_noDataText, "noData")(_backButton, "backButton")(_infoButton, "infoButton");
  children(_historyButton, "historyButton")(_bannerBase, "bannerBase");
}

void PopupBillingSelectHorizontal::Init(std::string_view title) {
  PopupBaseFullScreen::Init(title);
  PurchasePipeline::Inst()._isShoping = true;
  _selectItemData.reset();
  _backButton->SetOnClick({this, [this] {
                             // The screen that asked to hear of it may be gone; its action knows.
                             CloseAndDestroy(Unowned([onClosed = _onClosed] {
                               // The reset comes before the caller's action, which is held as a
                               // copy because the popup is closing by then.
                               PurchasePipeline::Inst().PurchaserReset();
                               onClosed();
                             }));
                           }});
  _infoButton->SetOnClick({this, &PopupBillingSelectHorizontal::OpenLegalNotice});
  _historyButton->SetOnClick({this, &PopupBillingSelectHorizontal::OpenHistory});
  _bannerBase->SetActive(false);
}

void PopupBillingSelectHorizontal::CallOpenPopup(const API::EventBillingTop& eventBillingTop) {
  PopupBaseFullScreen::CallOpenPopup();
  _eventBillingTop = eventBillingTop;
  AssetManager::Inst().LoadPlayAudio("BGM/2", true, true, 1.0f);
  const auto status = Status();
  if (status && status->age_type != 0) {
    ListProducts();
  } else {
    AskAgeBracket();
  }
}

// The reply keys its limits by the bracket as text, so bracket 2 looks up "2". A bracket without
// an entry gives 0, which leaves no product with a price in the list.
int PopupBillingSelectHorizontal::GetAgeLimit() const {
  const auto status = Status();
  const auto limit = _eventBillingTop.age_limit.find(std::to_string(status ? status->age_type : 0));
  return limit == _eventBillingTop.age_limit.end() ? 0 : limit->second;
}

// Products that the bracket could never pay in a month are not shown at all.
void PopupBillingSelectHorizontal::ListProducts() {
  const int limit = GetAgeLimit();
  std::vector<BillingItem> affordable;
  std::ranges::copy_if(_eventBillingTop.billing_list, std::back_inserter(affordable),
                       [limit](const BillingItem& item) { return item.price <= limit; });
  InitInner(std::move(affordable));
}

void PopupBillingSelectHorizontal::AskAgeBracket() {
  const Ref<PopupBillingConfirmAgeLimit> popup = PopupBillingConfirmAgeLimit::Create();
  popup->Init({this, [this](int ageType) {
                 Log(fmt::format("ageType : {}", ageType));
                 // Listing waits for the reply, as GetAgeLimit needs the new bracket in the stored
                 // status; before that it would look up "0".
                 APIManager::Inst().SendUserEditApi({.age_type = ageType}).Then(this, [this](const Json& reply) {
                   UserDataManager::Inst().Set<API::user_status>(reply);
                   ListProducts();
                 });
               }});
  popup->CallOpenPopup();
}

void PopupBillingSelectHorizontal::InitInner(std::vector<BillingItem> itemDataList) {
  const auto status = Status();
  _payCoinText->SetText(fmt::format("有償 : {}", status ? status->GetGem(API::user_status::COIN_PAID) : 0));
  _freeCoinText->SetText(fmt::format("無償 : {}", status ? status->GetGem(API::user_status::COIN_FREE) : 0));
  // Stable, so products with equal sort values keep the order of the reply.
  std::ranges::stable_sort(itemDataList, {}, &BillingItem::sort);
  _itemDataList = std::move(itemDataList);
  _selectItemData.reset();
  SetSelectItem(_itemDataList);
}

void PopupBillingSelectHorizontal::SetSelectItem(const std::vector<BillingItem>& itemDatas) {
  const auto status = Status();
  // What is left of the month's limit: 20000 less 18000 spent leaves 2000. A 3000 product passes
  // the filter in ListProducts, which uses the whole limit, but its row is covered.
  const int reminingPrice = GetAgeLimit() - (status ? status->billing_monthly_price : 0);
  _noDataText->SetActive(itemDatas.empty());
  for (size_t i = 0; i < itemDatas.size(); ++i) {
    // Rows are kept and filled again for later lists; one is created only when there are more
    // products than rows.
    if (i == _partsIcon.size()) {
      _partsIcon.push_back(
          Instantiate<PartsBillingSelectHorizontalIcon>("PartsBillingSelectHorizontalIcon", *_scrollContent));
    }
    _partsIcon[i]->Init(itemDatas[i], reminingPrice, {this, &PopupBillingSelectHorizontal::OnSelect});
    // Shown after Init, because enabling a row starts the countdown from the end time that Init
    // stores.
    _partsIcon[i]->SetActive(true);
  }
}

void PopupBillingSelectHorizontal::OnSelect(int productId) {
  const auto item = std::ranges::find(_itemDataList, productId, &BillingItem::id);
  if (item == _itemDataList.end()) return;
  _selectItemData = *item;
  CallBillingConfirmPopup();
}

// Goes on to the question only if the purchaser is ready. The three refusals share one text and
// differ by the code in the title.
void PopupBillingSelectHorizontal::CallBillingConfirmPopup() {
  PurchasePipeline& pipeline = PurchasePipeline::Inst();
  switch (pipeline.GetPurchaserState()) {
    case Purchaser::STATE::NONE: PopupDialogSmall::Tell("CONFIRM CODE:01", JP::BillingErrorText); return;
    case Purchaser::STATE::DURING: PopupDialogSmall::Tell("CONFIRM CODE:02", JP::BillingErrorText); return;
    case Purchaser::STATE::FAILURE:
      // A failed start is tried again here, so a later tap may find the purchaser ready.
      pipeline.PurchaserInitialize();
      PopupDialogSmall::Tell("CONFIRM CODE:03", JP::BillingErrorText);
      return;
    case Purchaser::STATE::SUCCESS: break;
  }
  const auto status = Status();
  // Read before the purchase, since the status may have a billing date by the time the result
  // arrives.
  const bool isFirstPurchase = status && !status->last_billing_at.has_value();
  PopupDialogSmall::Ask("CONFIRM",
                        fmt::format("{}を¥{}で購入しますか？", _selectItemData->description, _selectItemData->price),
                        {this, [this, isFirstPurchase] { Buy(isFirstPurchase); }});
}

void PopupBillingSelectHorizontal::Buy(bool isFirstPurchase) {
  SetDecideStatus(true);
  // A copy goes with the callback, because InitInner clears _selectItemData whenever the list is
  // rebuilt.
  const BillingItem item = *_selectItemData;
  PurchasePipeline::Inst().CallPurchase(
      item.product_id, {this, [this, item, isFirstPurchase](int code) { OnPurchased(code, item, isFirstPurchase); }});
}

void PopupBillingSelectHorizontal::SetDecideStatus(bool isRun) {
  // Sold-out rows stay off when the run ends; the others get their buttons back.
  for (const Ref<PartsBillingSelectHorizontalIcon>& row : _partsIcon)
    row->SetDecideButton(!isRun && row->ItemAmount() > 0);
  if (!_partsLoading) {
    _partsLoading = PartsLoading::Create(GetNode());
    _partsLoading->GetNode().SetLocalPosition({0, 0});
  }
  _partsLoading->SetActive(isRun);
}

void PopupBillingSelectHorizontal::OnPurchased(int code, const BillingItem& item, bool isFirstPurchase) {
  // Done first, so that the buttons come back for every result, BACK_CALL included.
  SetDecideStatus(false);
  if (code == ErrorCode::BACK_CALL) return;
  // Advertising counts only what was paid for: a completed purchase, or one paid whose credit is still on its way.
  if (code == ErrorCode::SUCCESS || code == ErrorCode::UPDATE_ERROR) {
    if (isFirstPurchase) {
      FoxManager::CallFirstPurchase(item);
    } else {
      FoxManager::CallPurchase(item);
    }
  }
  // Set again for CreateResult, which finds the bought product by it.
  _selectItemData = item;
  CreateResult(code);
}

void PopupBillingSelectHorizontal::CreateResult(int code) {
  const auto text =
      std::ranges::find(RESULT_TEXTS, code, [](const ResultText& entry) { return static_cast<int>(entry.code); });
  if (text == std::end(RESULT_TEXTS)) {
    PopupDialogSmall::Tell("CONFIRM", JP::BillingErrorText);
  } else {
    PopupDialogSmall::Tell(text->title, text->message);
  }
  if (code == ErrorCode::SUCCESS && _selectItemData) {
    // The shop is not fetched again, so it counts the purchase of a limited product itself.
    for (BillingItem& item : _eventBillingTop.billing_list) {
      // A product limited to 1 goes from 0 to 1 bought, so its row has 0 left and its button goes
      // off. Unlimited products need no count.
      if (item.id == _selectItemData->id && item.upper_limit > 0) ++item.purchase_count;
    }
  }
  // Must follow the count, as the new list is copied from billing_list. It also clears the
  // selection.
  ListProducts();
}

void PopupBillingSelectHorizontal::OpenHistory() {
  // Fetched at each tap, and the popup is created when the reply is in.
  APIManager::Inst().SendPassBookPurchaseHistrotyApi().Then(this, [](const Json& reply) {
    const API::EventPurchaseHistory history(reply);
    const Ref<PopupPurchaseHistory> popup = PopupPurchaseHistory::Create();
    popup->Init(history.history_data);
    popup->CallOpenPopup();
  });
}

void PopupBillingSelectHorizontal::OpenLegalNotice() {
  const Ref<PopupShopLegalIndication> popup = PopupShopLegalIndication::Create();
  popup->Init();
  popup->CallOpenPopup();
}

}  // namespace VL
