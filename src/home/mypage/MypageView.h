/*
 * Declares the home screen's view, which binds its widgets and handles their taps. The EP pot
 * works from shared state: FillExpPot loads _nowEP and _firstThreshold, SetExpPotButtonAction
 * derives _expPotStatus from them, and UpdateEPTimer keeps the EP moving after that. The popup
 * methods share infoPopup, which OpenInformation fills and CloseInformation uses. The bound
 * references in the nested structs have to be filled before any method touches a widget.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/screen/BView.h"
#include "engine/core/Task.h"
#include "engine/tween/Tween.h"
#include "home/ArenaTimes.h"
#include "net/replies/EventHomeIndex.h"

namespace VL {

class EffectButton;
class MypageModel;
class MypagePresenter;
class PageImmediateScrollItem;
class PageImmediateScrollRect;
class PageScrollRect;
class PartsMypageMainChara;
class PartsMypagePickUpBanner;
class PopupInformation;
class Text;
class Texture;

class MypageView : public BView {
 public:
  void Bind(Binder& children) override;
  void SetData(MypageModel& model);
  /// The screen is being left.
  void Reset();

  /// A banner without a picture is hidden.
  void CreateDownloadPickUpBanner(size_t index, const std::shared_ptr<Texture>& texture);
  void CreateDownloadExtraBanner(size_t index, const std::shared_ptr<Texture>& texture);
  Task AutoMovePickUpPage();

  void SetGvGTimer(const ArenaCountdown& countdown);
  // Returns once the EP is full or the user status is gone, so a pot that starts to fill again
  // needs a new call.
  Task UpdateEPTimer();

  /// Shows or hides the mark on the gift box's button.
  void SetPresentNew(bool isNew);

 private:
  // NO_DATA means that the EP is below the threshold, not that data is missing. Only CAN_GET lets
  // a tap exchange the EP.
  enum class EXPPotStatus { NONE, NO_DATA, CAN_GET };

  struct MainView {
    Ref<PageImmediateScrollRect> scrollRect;
    Ref<PageImmediateScrollItem> mypagePickUpFavoritChara;
    Ref<Node> mainCharaBase;
    Ref<PartsMypageMainChara> mainChara;
  };
  struct Top {
    Ref<Image> gvgIcon;
    Ref<Text> gvgName;
    Ref<Text> gvgTimer;
    Ref<Node> expPot;
    Ref<EffectButton> expPotButton;
    Ref<Node> expTimerImage;
    Ref<Text> expTimer;
    Ref<Image> expValue;
    // Kept so that a new tap can stop the wobble of the previous one.
    Tween potTweener;
  };
  struct ButtonInfo {
    Ref<EffectButton> button;
    Ref<Node> isNew;
  };
  struct Bottom {
    Ref<PageScrollRect> smallBannerRect;
    ButtonInfo infoButton;
    ButtonInfo presentButton;
    ButtonInfo chatButton;
  };

  MypagePresenter& Owner() const;

  // The banners and the favourite character.
  void SetExtraBanners(const std::vector<banner_extra>& banners);
  void SetPickUpBanners(const std::vector<banner_pickup>& banners);
  void CreateMainChara(int charaID, int illustID);
  void FadeMainChara(float alpha, float duration);
  void TurnPickUpPage(int step);
  void StopAutoMove();
  Action<> BannerAction(const HomeBanner& banner);
  void ChangeView(std::string_view sceneName, int destinationDetail);
  void SetGvGView(GvGType gvgType);

  // The EP pot.
  void BindExpPot(Binder& children);
  void FillExpPot();
  void SetExpPotButtonAction();
  void CallPotAnimation();
  void ExchangeEP();
  void ShowExchangedItems(const Json& reply);
  void FloatBalloonUp();

  // The popups.
  void BindPopupButtons(Binder& children);
  Task ShowFirstPopups(std::vector<API::EventHomeIndex::LoginBonuse> loginBonuses, bool isTransfer);
  void SetNewMarks(const API::EventHomeIndex::Badges& badges);
  void OpenInformation(int informationID);
  void OpenBoard();
  void CloseInformation();

  MainView _mainView;
  Top _top;
  Bottom _bottom;
  std::vector<Ref<PartsMypagePickUpBanner>> _pickupBanners;
  std::vector<Ref<Node>> _extraBanners;
  /// The pages have stopped turning for the rest of the visit.
  bool _isAutoStop = false;
  // True from the opening of the exchange dialog until the dialog's callback clears it.
  bool _isTempAutoStop = false;
  std::optional<GvGType> _shownGvGType;

  int _nowEP = 0;
  // Stays 0 until FillExpPot runs, and an EP of 0 would already reach it.
  int _firstThreshold = 0;
  EXPPotStatus _expPotStatus = EXPPotStatus::NONE;

  // Empty until the first reply to OpenInformation has arrived.
  Ref<PopupInformation> infoPopup;
  TaskHandle _firstPopups;
};

}  // namespace VL
