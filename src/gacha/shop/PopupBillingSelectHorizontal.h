#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "app/popup/PopupBaseFullScreen.h"
#include "net/replies/EventBillingTop.h"

namespace VL {

class EffectButton;
class PartsBillingSelectHorizontalIcon;
class PartsLoading;
class Text;

/// The stone shop: the products that the player's age bracket allows this month, bought one at a time through the
/// device's store. Each opening makes a new one, which destroys itself when it closes.
class PopupBillingSelectHorizontal : public PopupBaseFullScreen {
 public:
  using BillingItem = API::EventBillingTop::BillingItem;

  static Ref<PopupBillingSelectHorizontal> Create() { return Popup::Create<PopupBillingSelectHorizontal>(false); }
  /// Makes the shop, fetches its products and opens it, as every button that leads to the shop does. `onClosed` runs
  /// once the player has left the shop, for a screen that shows the stones itself.
  static void Open(Action<> onClosed = {});

  void Init(std::string_view title);
  using PopupBaseFullScreen::CallOpenPopup;
  void CallOpenPopup(const API::EventBillingTop& eventBillingTop);
  /// The monthly limit in yen of the player's bracket; 0 if the server named none.
  int GetAgeLimit() const;

 private:
  void Bind(Binder& children) override;
  void ListProducts();
  void AskAgeBracket();
  void InitInner(std::vector<BillingItem> itemDataList);
  void SetSelectItem(const std::vector<BillingItem>& itemDatas);
  void OnSelect(int productId);
  void CallBillingConfirmPopup();
  void Buy(bool isFirstPurchase);
  void SetDecideStatus(bool isRun);
  void OnPurchased(int code, const BillingItem& item, bool isFirstPurchase);
  void CreateResult(int code);
  void OpenHistory();
  void OpenLegalNotice();

  Ref<Text> _payCoinText;
  Ref<Text> _freeCoinText;
  Ref<Node> _scrollContent;
  Ref<Node> _noDataText;
  Ref<EffectButton> _backButton;
  Ref<EffectButton> _infoButton;
  Ref<EffectButton> _historyButton;
  Ref<Node> _bannerBase;

  API::EventBillingTop _eventBillingTop;
  std::vector<BillingItem> _itemDataList;
  std::vector<Ref<PartsBillingSelectHorizontalIcon>> _partsIcon;
  Ref<PartsLoading> _partsLoading;
  std::optional<BillingItem> _selectItemData;
  Action<> _onClosed;
};

}  // namespace VL
