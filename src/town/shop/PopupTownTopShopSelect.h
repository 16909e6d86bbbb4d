#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/popup/PopupBaseFullScreen.h"
#include "engine/tween/Tween.h"
#include "town/TownTopParam.h"

namespace VL {

class EffectButton;
class Image;
class Node;
class PartsTownSelectRequestItem;
class PartsTownTopShopButton;
class PopupFullSizeScrollWindow;
class Text;

/// A facility of the town: its keeper, who talks, the row of facilities to switch to, and the bar of its pages.
class PopupTownTopShopSelect : public PopupBaseFullScreen {
 public:
  /// One of the keeper's lines.
  struct TalkData {
    int talkID = 0;
    int groupID = 0;
    int illustID = 0;
    int faceID = 0;
    std::string message;
    int can_not_move = 0;
    int voice_id = 0;
  };

  /// The keeper's plain face, which the stand picture shows by itself.
  static constexpr int NormalFaceID = 11;
  /// Requests shown to a page of the bar.
  static constexpr int ItemNum = 10;
  /// The cache entry that lists the facilities visited so far.
  static constexpr const char* FirstTalkPath = "y8ek5kivli";

  static Ref<PopupTownTopShopSelect> Create() { return Popup::Create<PopupTownTopShopSelect>(); }

  void Init(ETownDate eTownDate);
  void OnSelectButton(ETownDate eTownDate);

  static bool IsAlreadyRead(ETownDate townDate);
  static void SetAlreadyRead(ETownDate townDate);
  /// Whether a line is said now: from `begin_at` on and before `end_at`. Without a beginning it always is.
  static bool SetTalkNowData(std::string_view begin_at, std::string_view end_at);
  /// Whether goods of the category, or for INVALID the limited goods, are new.
  static bool IsNew(EItemCategory itemCategory, const TownTopParam::Stocks* shopStocks);

  /// Shows the keeper's line at `talkIndex`, or the first after the last, and gives back the one shown.
  int SetOwnerData(ETownDate townDate, int talkIndex);
  /// A line that must be read to its end hides the ways out of the popup.
  void SetCanMove(bool canMove);

 private:
  enum class Speaker { FIRST_VISIT, NEW_GOODS };

  void Bind(Binder& children) override;

  // The facilities' requests and the keeper's lines.
  void CallTownShopAPI(ETownDate eTownDate);
  void CallBlackSmithAPI();
  void CallBarAPI();
  void TakeShopReply(ETownDate eTownDate, const Json& reply);
  void ChooseTalk(ETownDate eTownDate, bool isFirst, bool isNew, bool useNewRule);
  void StopOwnerFade();
  void FadeOwner(float alpha);
  void ShowFace(int illustID, int faceID);

  // The bar of pages.
  void SetShopView(ETownDate townDate);
  void OnPageButton(ETownDate townDate, TownShopPage page, const Ref<EffectButton>& button);
  void CallNextPage(ETownDate townDate, TownShopPage pageID, int detailID);
  void OpenShopList(ETownDate townDate, TownShopPage pageID, int detailID);
  static TownTopParam::ItemDataDic SetUserDataDic(ETownDate townDate, TownShopPage pageID, EItemCategory category);
  template <class Master>
  static void SetCreateStock(ETownDate townDate, EItemCategory category, const Master* master, bool isSell,
                             int userEquipmentID, bool isLock, std::optional<DateTime> createdAt, TownItems& list);

  // The bar, the trade and the blacksmith.
  void OpenRequestWindow();
  void SetRequestBarData(PopupFullSizeScrollWindow& window, Node& parent);
  void OpenMedalWindow(TownShopPage pageID);
  void OpenBlackSmithGrid(ETownDate townDate, TownShopPage pageID, EItemCategory category);
  static TownTopParam::ItemDataDic SetBlackSmithUpgradeData(ETownDate townDate, EItemCategory category);

  Ref<Image> _bg;
  Ref<Node> _ownerBase;
  Ref<Node> _facePosition;
  Ref<Image> _faceImage;
  Ref<Image> _ownerImage;
  Ref<EffectButton> _talkButton;
  Ref<Text> _messageBalloonText;
  Ref<Text> _selectShopName;
  Ref<Node> _shopButtonGroup;
  Ref<EffectButton> backButton;
  Ref<Node> _bottomButtonBase;
  Ref<EffectButton> _bottomButton;
  Ref<Node> _detailButtonBase;
  Ref<Node> _detailBaseTail;
  Ref<EffectButton> _detailButton;

  Tween _ownerTweener;
  std::map<ETownDate, Ref<PartsTownTopShopButton>> _partsTownShopButtonDic;
  std::map<ETownDate, std::vector<TalkData>> talkDataDic;
  int currentPage = 1;
  std::vector<Ref<PartsTownSelectRequestItem>> _selectRequestItemList;

  // The bar of pages of the facility shown.
  int _talkIndex = 0;
  TownShopPage _lastPage = TownShopPage::BUY;
  std::optional<TownTopParam::Stocks> _currentStock;
  /// What the list that was opened last reads; it keeps it for as long as it lives.
  std::shared_ptr<TownTopParam::ItemDataDic> _pageItems;
};

}  // namespace VL
