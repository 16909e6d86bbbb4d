/*
 * Builds the guild's settings menu from what the player may do and opens the window behind each
 * entry. Init reads the guild and the player's rights from GuildTopView, and makes one button for
 * each entry through CreateButton. `updateViewAction` is passed on to the windows that can change
 * the guild, so that they can refresh the caller's view. Init can also go straight to one of the
 * entries when the player arrives from a notice.
 */
#include "guild/settings/PopupGuildTopSettingWindow.h"

#include "app/screen/BPresenter.h"
#include "app/screen/CanvasHelper.h"
#include "app/screen/MVPManager.h"
#include "base/JP.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "guild/GuildOpeners.h"
#include "guild/approval/PopupGuildTopApproval.h"
#include "guild/info/PopupGuildTopInfoWindow.h"
#include "guild/settings/PopupGuildTopLeaveConfirmWindow.h"
#include "guild/top/GuildTopView.h"
#include "net/APIManager.h"
#include "net/replies/EventGuildRecruit.h"
#include "ui/EffectButton.h"
#include "ui/PopupFullSizeScrollWindow.h"

namespace VL {
namespace {

const RegisterComponent<PopupGuildTopSettingWindow> REGISTRATION("PopupGuildTopSettingWindow");

using enum EGuildPostCategory;

}  // namespace

// Removes each window of this name from the sub canvas. The loop searches again after each
// removal, so it needs DestroyNow: a node destroyed later would be found again and the loop would
// not end.
void PopupGuildTopSettingWindow::DeleteObj() {
  const Node& canvas = MVPManager::Inst().SubCanvas();
  while (Node* window = CanvasHelper::FindOn(canvas, "PopupGuildTopSettingWindow")) window->DestroyNow();
}

void PopupGuildTopSettingWindow::Bind(Binder& children) {
  children(_settingButtonBase, "settingButton")(_closeButton, "closeButton")(_searchNote, "searchNote");
}

// Makes a menu entry by cloning the template button beside itself. The template is shown for the
// copying, so that the clone starts out active, and is hidden again at the end.
Ref<EffectButton> PopupGuildTopSettingWindow::CreateButton(std::string_view buttonText, Action<> buttonClickAction,
                                                           bool isActive, int balloonCnt) {
  _settingButtonBase->SetActive(true);
  const Ref<EffectButton> button = Clone(*_settingButtonBase, *_settingButtonBase->GetNode().Parent());
  // The number comes from the list before the button joins it, so the first is "setting1". Entries
  // that the player lacks leave no gap, so the same entry can have another number for another
  // player.
  button->GetNode().SetName("setting" + std::to_string(_menuButtonList.size() + 1));
  _menuButtonList.push_back(button);
  button->SetLabel(buttonText);
  button->SetOnClick(std::move(buttonClickAction));
  button->SetInteractable(isActive);
  const Ref<Node> balloon = button->GetNode().Find("Balloon");
  // The balloon carries a count of waiting items and is hidden for 0, the count of entries that
  // have none.
  balloon->SetActive(balloonCnt >= 1);
  if (balloonCnt >= 1) balloon->Find("CntText")->GetComponent<Text>()->SetText(std::to_string(balloonCnt));
  _settingButtonBase->SetActive(false);
  return button;
}

void PopupGuildTopSettingWindow::Init(BPresenter& presenter, Action<> updateViewAction,
                                      EInformationDestinationDetail infoDetail) {
  PopupBaseSpread::Init("GUILD SETTINGS", WINDOW_TYPE::MEDIUM);
  // Init may run again on the same window. The exchange empties the list first, so that the names
  // start again from "setting1", and the old buttons go at once instead of standing beside the new
  // ones.
  for (const Ref<EffectButton>& button : std::exchange(_menuButtonList, {})) {
    if (button) button->GetNode().DestroyNow();
  }
  const API::EventGuildIndex& guild = GuildTopView::guildTopIndexParamData();
  const bool hasPost = GuildTopView::MyPost() != nullptr;
  // The order of the calls below is the order in which the entries are created and numbered.
  const auto can = [](EGuildPostCategory category) { return GuildTopView::HasAuthority(category); };
  if (can(EDIT_GUILD_INFO)) {
    CreateButton(JP::GuildIntoSetting, {this, [updateViewAction] {
                                          const Ref<PopupGuildTopInfoWindow> window = PopupGuildTopInfoWindow::Create();
                                          window->Init(updateViewAction);
                                          window->CallOpenPopup();
                                        }});
  }
  if (can(INVITE)) CreateButton(JP::MemberRecruit, {this, &PopupGuildTopSettingWindow::SearchUsers});
  if (can(REQUEST)) {
    // The balloon shows how many requests to join are waiting.
    CreateButton(JP::RequestAccept, {this, [this, updateViewAction] { CallApproval(updateViewAction, false); }}, true,
                 guild.join_request_count);
  }
  if (can(POST)) CreateButton(JP::PostSetting, {this, [this, updateViewAction] { CallPost(updateViewAction); }});
  if (can(GUILD_SHOP_DISPLAY)) {
    CreateButton(JP::GuildShopTitle, [] { GuildOpeners::Open(GuildOpener::GuildShop); });
  }
  // Everyone gets this entry. The caption speaks of setting titles to a post holder with the right
  // to edit and of titles alone to others, and the same caption goes on to OpenTitles.
  const char* titleCaption = hasPost && can(EDIT_GUILD_INFO) ? JP::TitleSetting : JP::Title;
  CreateButton(titleCaption,
               {this, [this, titleCaption, updateViewAction] { OpenTitles(titleCaption, updateViewAction); }});
  // The callback keeps a Ref, since the tap comes after the `presenter` parameter has gone out of
  // scope.
  const Ref<BPresenter> owner = &presenter;
  // A master would leave the members without a master: the window says why the search is shut.
  const bool canSearch = !(GuildTopView::IsGuildMaster() && guild.guild_members.size() >= 2);
  // Shown even when shut, unlike the entries that depend on a right. A master with one other
  // member (size 2) cannot search; a master who is alone (size 1) and any ordinary member can.
  CreateButton("ギルドを探す", {this, [this, owner] { CallSearchGuild(*owner, false); }}, canSearch);
  _searchNote->SetActive(!canSearch);
  if (can(REMOVE)) CreateButton("除名", {this, [this, updateViewAction] { OpenRemoval(updateViewAction); }});
  // The master gets no button for leaving.
  if (!GuildTopView::IsGuildMaster()) CreateButton("脱退", {this, &PopupGuildTopSettingWindow::OpenLeave});
  _closeButton->SetOnClick(this, [this] { CloseAndDestroy(); });

  using enum EInformationDestinationDetail;
  // Opens the page that a notice points to, on top of the menu built above. Other values leave the
  // player at the menu.
  switch (infoDetail) {
    case GuildInvitation: CallSearchGuild(presenter, true); break;
    case GuildPost: CallPost(updateViewAction); break;
    case GuildApproval: CallApproval(updateViewAction, true); break;
    default: break;
  }
}

// Fetches the requests first and creates the popup when the reply is in, so nothing opens until
// then. `isApprovalView` is false from the menu button and true when Init was sent here by a
// notice.
void PopupGuildTopSettingWindow::CallApproval(Action<> updateViewAction, bool isApprovalView) {
  APIManager::Inst()
      .SendGuildRecruitApi(GuildTopView::guildTopIndexParamData().guild.id)
      .Then(this, [updateViewAction, isApprovalView](const Json& reply) {
        const Ref<PopupGuildTopApproval> popup = PopupGuildTopApproval::Create();
        popup->Init(API::EventGuildRecruit(reply), updateViewAction, isApprovalView);
        popup->CallOpenPopup();
      });
}

void PopupGuildTopSettingWindow::CallSearchGuild(BPresenter& presenter, bool showsInvitations) {
  // One opener serves both cases: the flag picks the list of invitations received or the search
  // for a guild.
  GuildOpeners::Open(showsInvitations ? GuildOpener::InviteList : GuildOpener::SearchGuild, {.presenter = &presenter});
}

void PopupGuildTopSettingWindow::SearchUsers() { GuildOpeners::Open(GuildOpener::MemberInvitation); }

void PopupGuildTopSettingWindow::OpenLeave() {
  const Ref<PopupGuildTopLeaveConfirmWindow> window = PopupGuildTopLeaveConfirmWindow::Create();
  // The name is read at the tap, not when the menu was built.
  window->Init(GuildTopView::guildTopIndexParamData().guild.name);
  window->CallOpenPopup();
}

void PopupGuildTopSettingWindow::OpenRemoval(Action<> updateViewAction) {
  const Ref<PopupFullSizeScrollWindow> window = PopupFullSizeScrollWindow::Create();
  // The rows are made by the callback, which gets the scroll window's content node to fill.
  window->Init("除名", "除名したいメンバーをタップしてください", false,
               {this, [this, updateViewAction](Node& content) { CreateRemoveMember(content, updateViewAction); }});
  window->SetNoDataText("除名できるメンバーがいません");
  // The list of members includes the player, so a size of 1 means that there is nobody else to
  // remove and the notice is shown; from 2 on it is hidden.
  window->NoDataText()->SetActive(GuildTopView::guildTopIndexParamData().guild_members.size() == 1);
  window->CallOpenPopup();
}

}  // namespace VL
