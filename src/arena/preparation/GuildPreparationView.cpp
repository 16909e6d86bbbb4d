/*
 * Fills the arena page from one shared copy of the server's reply. SetData stores the reply first,
 * because UpdateView, the panels and the static checks all read it from there and not from the
 * model. Popups write confirmed changes into the same record, after which UpdateView can redraw
 * everything without another request. The countdown and the banners arrive separately, through
 * UpdateGvGTimer and CreateDownloadExtraBanner.
 */
#include "arena/preparation/GuildPreparationView.h"

#include "app/screen/BPresenter.h"
#include "app/screen/MVPManager.h"
#include "arena/preparation/GuildPreparationModel.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "guild/record/PopupGuildTopRecordInfo.h"
#include "home/BannerSprite.h"
#include "master/DBManager.h"
#include "master/formulas/GuildFormulas.h"
#include "ui/EffectButton.h"
#include "ui/PopupHelpWindow.h"
#include "ui/paging/PageScrollRect.h"

namespace VL {
namespace {

// Kept as an engine service, so that static functions and popups reach the reply without a pointer
// to the view.
struct CurrentArenaPage : Service {
  API::EventGuildBattleTop record;
};

}  // namespace

API::EventGuildBattleTop& GuildPreparationView::_eventGuildBattleTop() {
  return Engine::Inst().Use<CurrentArenaPage>().record;
}

bool GuildPreparationView::IsLocked() {
  const int status = _eventGuildBattleTop().guild_battle_status;
  // Narrower than the test in UpdateView, which shows the rival for any status but 0: status 3
  // shows the rival and yet locks nothing.
  return status == 1 || status == 2;
}

bool GuildPreparationView::HasAuthority(int postID, EGuildPostCategory category) {
  const StructGuildPost* post = DBManager::Inst().GetGuildPost_ID(postID);
  // A post that the master table does not know has no authority.
  return post && ExStructGuildPost::IsGuildAuthority(*post, category);
}

void GuildPreparationView::Bind(Binder& children) {
  _guildHeader.Bind(children);
  _guildVSHeader.Bind(children);
  _guildBattleInfo.entryTime.Bind(children);
  _guildBattleInfo.guardian.Bind(children);
  _guildBattleInfo.role.Bind(children);
  _guildBattleInfo.selectPartyData.Bind(children);
  _guildBattleInfo.nextReward.Bind(children);
  _guildBattleInfo.bottomButton.Bind(children);
  children(_bannerView, "bannerView");
}

void GuildPreparationView::SetData(const GuildPreparationModel& model) {
  // Must come before UpdateView, which takes no argument and draws whatever the shared reply
  // holds.
  _eventGuildBattleTop() = model.eventGuildBattleTop;
  const API::EventGuildBattleTop& top = _eventGuildBattleTop();
  if (top.battle_result_cache) {
    const Ref<PopupGuildTopRecordInfo> record = PopupGuildTopRecordInfo::Create();
    record->Init(*_presenter, true, *top.battle_result_cache);
    record->CallOpenPopup();
  }
  UpdateView();
  if (!PopupHelpWindow::IsAlreadyRead(PopupHelpWindow::TUTORIAL_PAGE::HOWTO_GUILD)) {
    PopupHelpWindow::Open(PopupHelpWindow::TUTORIAL_PAGE::HOWTO_GUILD, "アリーナの準備", false);
  }
}

void GuildPreparationView::UpdateView() {
  const API::EventGuildBattleTop& top = _eventGuildBattleTop();
  const bool isMatched = top.guild_battle_status != 0;
  _guildVSHeader.obj->SetActive(isMatched);
  _guildHeader.obj->SetActive(!isMatched);
  if (isMatched) {
    _guildVSHeader.Init(
        *this, {this, [] { MVPManager::Inst().ChangeView(TransitionType::FadeMask, EUINames::UIGuildBattle); }});
    _guildVSHeader.ownGuild.Init(*this, top.guild, true);
    // A rival with id 0 counts as none, which leaves its name plate blank.
    _guildVSHeader.rivalGuild.Init(*this, top.rival_guild, top.rival_guild.guild.id != 0);
  } else {
    _guildHeader.guildHeaderInfo.Init(*this, top.guild, true);
  }
  GuildBattleInfo& info = _guildBattleInfo;
  // UpdateView is handed over as the action after a change of entries, so the whole page is drawn
  // again.
  info.entryTime.Init(*this, top.post_id, {this, &GuildPreparationView::UpdateView});
  info.guardian.Init(*this, top.post_id);
  info.role.Init(*this);
  info.selectPartyData.Init(*this, top.party);
  info.nextReward.Init(*this, top.bp_rewards, top.bp);
  info.bottomButton.Init(*this);
  // Sets a plain state until the next countdown step decides through UpdateGvGTimer whether the
  // start is near.
  _guildVSHeader.ChangeGvGButton(false);
}

void GuildPreparationView::UpdateGvGTimer(bool isSeconds, GvGType gvgType, std::optional<TimeSpan> gvgTimeSpan) {
  _guildVSHeader.ChangeGvGButton(gvgType == GvGType::WAIT);
  _guildVSHeader.UpdateTimeText(isSeconds, gvgTimeSpan);
  _guildHeader.UpdateTimeText(isSeconds, gvgTimeSpan);
}

void GuildPreparationView::CreateDownloadExtraBanner(const std::shared_ptr<Texture>& loadImage,
                                                     const std::string& sceneName, int bannerID) {
  const SpritePtr sprite = BannerSprite(loadImage);
  if (!sprite) return;
  // The lookup adds an empty entry for a new id, which fails this test and is filled below; a
  // known id only changes its picture.
  if (const Ref<EffectButton>& shown = _banners[bannerID]) {
    shown->MainTex()->SetSprite(sprite);
    return;
  }
  Node& item = Instantiate("PartsMypageExtraBanner", _bannerView->Content());
  const Ref<EffectButton> button = item.GetComponentInChildren<EffectButton>();
  _banners[bannerID] = button;
  button->MainTex()->SetSprite(sprite);
  button->SetOnClick(this, [sceneName] {
    // A banner that names no screen only shows itself.
    if (!sceneName.empty()) MVPManager::Inst().ChangeView(sceneName);
  });
  _bannerView->SetPageIndex(_bannerView->GetPageNow(), false);
}

void GuildPreparationView::Reset() {
  // Works on a copy of the children, since destroying one changes the list being walked.
  for (const Ref<Node>& banner : _bannerView->Content().CopyOfChildren()) banner->DestroyNow();
  // Without this, a banner of the next visit would find its destroyed button here and get no new
  // page.
  _banners.clear();
  _bannerView->SetPageIndex(0, false);
}

}  // namespace VL
