// The banners, the favourite character and the arena timer.

#include "home/mypage/MypageView.h"

#include "app/screen/MVPManager.h"
#include "base/Log.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "home/BannerSprite.h"
#include "home/HomeLinks.h"
#include "home/Openers.h"
#include "home/mypage/MypagePresenter.h"
#include "home/mypage/PartsMypageMainChara.h"
#include "home/mypage/PartsMypagePickUpBanner.h"
#include "master/DBManager.h"
#include "player/UserDataManager.h"
#include "ui/ColorUtils.h"
#include "ui/EffectButton.h"
#include "ui/paging/PageImmediateScrollItem.h"
#include "ui/paging/PageImmediateScrollRect.h"
#include "ui/paging/PageScrollRect.h"

namespace VL {
namespace {

// The wait in seconds before each automatic page turn.
constexpr float PickupFadeSpeed = 10;
constexpr float OUTLINE_FADE_TIME = 0.2f;

// A banner's `destination_detail`; any other value is the id of a news entry.
constexpr int TO_SCREEN = 0;
constexpr int TO_SHOP = 1;

constexpr std::pair<std::string_view, std::string_view> SceneButtonName[] = {{"UIQuestTop", "QUEST"},
                                                                             {"UIGachaTop", "GACHA"},
                                                                             {"UIQuestEventTop", "EVENT"},
                                                                             {"UITownTop", "TOWN"},
                                                                             {"UIGuildPreparation", "ARENA TOP"},
                                                                             {"UIGuildTop", "GUILD TOP"}};

// A destination that the table lacks gets the general label.
std::string_view ButtonLabel(std::string_view destination) {
  for (const auto& [screen, label] : SceneButtonName) {
    if (screen == destination) return label;
  }
  return "該当ページへ";
}

Ref<EffectButton> ButtonOf(const Ref<Node>& extraBanner) {
  // Hidden buttons count too, because Reset and a failed download switch the button off, and it
  // must still be found to be switched on again.
  return extraBanner->GetComponentInChildren<EffectButton>(Hidden::Include);
}

void FadeOutlines(const Ref<Text>& text, Color to) {
  // A fade still under way is ended, and the new one starts from the colour reached so far, so the
  // outline does not jump. The text needs at least one outline, since the first supplies that
  // colour.
  Tween::Kill(text);
  const Color from = text->Outlines().front().color;
  Tween::Number(0, 1, OUTLINE_FADE_TIME, {text, [=](float t) { text->SetOutlineColor(Lerp(from, to, t)); }});
}

}  // namespace

void MypageView::Bind(Binder& children) {
  children(_mainView.scrollRect, "pickups")(_mainView.mypagePickUpFavoritChara, "favoritePage");
  children(_mainView.mainCharaBase, "mainCharaBase")(_mainView.mainChara, "mainChara");
  children(_top.gvgIcon, "gvgTimerBase")(_top.gvgName, "gvgName")(_top.gvgTimer, "gvgTimer");
  children(_bottom.smallBannerRect, "extraBanners");
  children.Get<EffectButton>("leftArrow").OnClick(this, [this] { TurnPickUpPage(-1); });
  children.Get<EffectButton>("rightArrow").OnClick(this, [this] { TurnPickUpPage(1); });
  children.Get<EffectButton>("gvgTimerBase").OnClick([] {
    MVPManager::Inst().ChangeView(EUINames::UIGuildPreparation);
  });
  BindExpPot(children);
  BindPopupButtons(children);
}

// The cast holds only while MypagePresenter is the presenter that owns this view.
MypagePresenter& MypageView::Owner() const { return static_cast<MypagePresenter&>(*_presenter); }

void MypageView::SetData(MypageModel& model) {
  const API::EventHomeIndex& home = model.eventHomeIndex;
  // A return from a quest passes through this screen unseen.
  if (_presenter->IsActiveInHierarchy()) {
    _firstPopups.Stop();
    // Bonuses and the transfer offer leave the model only here, on a visit that the player sees.
    // After a hidden visit they stay in the model for the next one.
    _firstPopups =
        StartTask(ShowFirstPopups(std::exchange(model.loginBonuses, {}), std::exchange(model._isTransfer, false)));
  }

  // A new visit turns pages again, even if the player stopped that on the last one. The presenter
  // starts the rotation after SetData, so it finds both flags cleared.
  _isAutoStop = _isTempAutoStop = false;
  SetExtraBanners(home.m_banner_extra);
  SetPickUpBanners(home.banner_pickup);
  // New banners are added at the end of the same content, so the favourite's page has to be moved
  // behind them again.
  _mainView.mypagePickUpFavoritChara->GetNode().SetAsLastSibling();

  const StructCharacter* favorite =
      DBManager::Inst().GetCharacter_ID(UserDataManager::Inst()._user_status->favorite_character_id);
  _mainView.mainCharaBase->SetActive(favorite != nullptr);
  if (favorite) CreateMainChara(favorite->id, favorite->illust_id);
  _mainView.scrollRect->Rewind();

  FillExpPot();
  SetNewMarks(home.badges);
}

void MypageView::Reset() {
  // The banners themselves are kept for the next visit. Only their pictures go, and the extra
  // banners' buttons are hidden.
  for (const Ref<PartsMypagePickUpBanner>& banner : _pickupBanners) banner->SetBannerImage(nullptr);
  for (const Ref<Node>& banner : _extraBanners) ButtonOf(banner)->SetActive(false);
  CloseInformation();
}

void MypageView::SetExtraBanners(const std::vector<banner_extra>& banners) {
  PageScrollRect& strip = *_bottom.smallBannerRect;
  // The original order is restored before banners are added and saved once they are in, so that
  // the saved order includes the new ones.
  strip.ResetSiblingOrder();
  // The pool grows but never shrinks. After a visit with three banners, one with two reuses the
  // first two and hides the third.
  while (_extraBanners.size() < banners.size()) {
    _extraBanners.emplace_back(Instantiate("PartsMypageExtraBanner", strip.Content()));
  }
  for (size_t i = 0; i < _extraBanners.size(); ++i) {
    _extraBanners[i]->SetActive(i < banners.size());
    if (i >= banners.size()) continue;
    const Ref<EffectButton> button = ButtonOf(_extraBanners[i]);
    button->SetActive(true);
    // Clears the picture of the last visit, which would otherwise stand for a different banner
    // until the download ends.
    button->MainTex()->SetSprite(nullptr);
    button->SetOnClick(BannerAction(banners[i]));
  }
  strip.SaveSiblingOrderList();
  strip.SetPageIndex(0, false);
}

void MypageView::SetPickUpBanners(const std::vector<banner_pickup>& banners) {
  // A pool like that of the extra banners: missing ones are made, and surplus ones are hidden.
  while (_pickupBanners.size() < banners.size()) {
    _pickupBanners.push_back(
        Instantiate<PartsMypagePickUpBanner>("PartsMypagePickUpBanner", _mainView.scrollRect->Content()));
  }
  for (size_t i = 0; i < _pickupBanners.size(); ++i) {
    _pickupBanners[i]->SetActive(i < banners.size());
    if (i >= banners.size()) continue;
    _pickupBanners[i]->Init(ButtonLabel(banners[i].destination), BannerAction(banners[i]),
                            {this, &MypageView::StopAutoMove});
  }
}

void MypageView::CreateDownloadPickUpBanner(size_t index, const std::shared_ptr<Texture>& texture) {
  // Since the pool never shrinks, an index that was valid when the download was queued remains in
  // range.
  _pickupBanners.at(index)->SetBannerImage(BannerSprite(texture));
}

void MypageView::CreateDownloadExtraBanner(size_t index, const std::shared_ptr<Texture>& texture) {
  const Ref<EffectButton> button = ButtonOf(_extraBanners.at(index));
  // Without a texture the button stays hidden, so there is no blank banner to tap.
  button->SetActive(texture != nullptr);
  button->MainTex()->SetSprite(BannerSprite(texture));
}

Action<> MypageView::BannerAction(const HomeBanner& banner) {
  // The banner is copied into the action, which therefore does not depend on the reply staying in
  // the model.
  return {this, [this, banner] { ChangeView(banner.destination, banner.destination_detail); }};
}

void MypageView::ChangeView(std::string_view sceneName, int destinationDetail) {
  // Detail 0 with "UIGachaTop" opens that screen, 1 opens the shop whatever the name, and 57 opens
  // news entry 57.
  switch (destinationDetail) {
    case TO_SCREEN: return HomeLinks::OpenScreen(sceneName);
    case TO_SHOP: return Openers::Open(Opener::StoneShop);
    default: return OpenInformation(destinationDetail);
  }
}

void MypageView::CreateMainChara(int charaID, int illustID) {
  const Action<> openProfile(this, [this] {
    // Holds the page turning without ending it, whereas StopAutoMove ends the rotation.
    _isTempAutoStop = true;
    HomeLinks::OpenOwnProfile();
  });
  _mainView.mainChara->Init(charaID, illustID, openProfile, {this, &MypageView::StopAutoMove});
  // Starts hidden. The page's `fadeAction` shows the character through FadeMainChara.
  _mainView.mainChara->SetActive(false);
  _mainView.mypagePickUpFavoritChara->fadeAction = {this, &MypageView::FadeMainChara};
}

void MypageView::FadeMainChara(float alpha, float duration) {
  const Ref<Node> chara = _mainView.mainChara->GetNode();
  // The node has to be active before a fade in, or nothing of it would be seen.
  if (alpha > 0) chara->SetActive(true);
  // An earlier fade must not go on working against the new alpha.
  Tween::KillFade(chara);
  if (duration <= 0) return chara->SetAlpha(alpha);
  // After a fade to 0 the node is switched off, and after any other it stays active.
  Tween::Fade(chara, alpha, duration).OnComplete(chara, [chara, alpha] { chara->SetActive(alpha > 0); });
}

void MypageView::TurnPickUpPage(int step) {
  _mainView.scrollRect->SetPageIndex(_mainView.scrollRect->GetPageNow() + step, false);
  // Without the restart, an automatic turn that was almost due would move the page again right
  // after the player's own.
  Owner().RestartMovePickup();
}

void MypageView::StopAutoMove() {
  LogWarning("stop!!!");
  _isAutoStop = true;
}

Task MypageView::AutoMovePickUpPage() {
  while (true) {
    co_await Seconds(PickupFadeSpeed);
    co_await While([this] { return _isTempAutoStop; });
    // Checked after both waits, so a stop during either of them prevents the next turn. Ending the
    // task is enough, because SetData clears the flag and the presenter starts a new rotation.
    if (_isAutoStop) co_return;
    _mainView.scrollRect->SetPageIndex(_mainView.scrollRect->GetPageNow() + 1, false);
  }
}

void MypageView::SetGvGTimer(const ArenaCountdown& countdown) {
  const std::optional<TimeSpan>& time = countdown.remaining;
  if (!time) {
    _top.gvgTimer->SetText("--:--");
  } else if (countdown.type == GvGType::BATTLE) {
    // A battle counts in minutes and seconds, so 12 minutes and 5 seconds read "12:05". The other
    // types show hours and minutes, so 3 hours and 7 minutes read "03:07".
    _top.gvgTimer->SetText(fmt::format("{:02}:{:02}", time->Minutes(), time->Seconds()));
  } else {
    _top.gvgTimer->SetText(fmt::format("{:02}:{:02}", time->Hours(), time->Minutes()));
  }
  SetGvGView(countdown.type);
}

void MypageView::SetGvGView(GvGType gvgType) {
  // Stores the new type and compares the old one in a single step. The timer calls this every 0.05
  // seconds, and restarting the 0.2 second fade each time would keep it from ever finishing.
  if (std::exchange(_shownGvGType, gvgType) == gvgType) return;
  const bool isBattle = gvgType == GvGType::BATTLE;
  // WAIT shares the battle's icon but keeps the wording and colour of the time before it.
  const int icon = isBattle || gvgType == GvGType::WAIT ? 2 : 1;
  _top.gvgName->SetText(isBattle ? "開戦中" : "開戦まで");
  _top.gvgIcon->LoadSprite(fmt::format("Textures/ui/mypage/guild_time_btn_{}", icon));
  for (const Ref<Text>& text : {_top.gvgName, _top.gvgTimer}) {
    FadeOutlines(text, isBattle ? ColorUtils::TextDynamisBlueColor : ColorUtils::GlowOcherColor);
  }
}

}  // namespace VL
