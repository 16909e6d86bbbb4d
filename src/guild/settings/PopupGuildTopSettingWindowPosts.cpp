/*
 * Lists the guild's posts and changes who holds them. CallPost fetches the posts into _postList,
 * CreatePostItem makes one card per post with a tap action that fits the player's rights, and
 * SelectUserAction opens a member list in which each choice passes a confirm window. A confirmed
 * choice updates the members and cards where needed, then the post list, from which all cards are
 * rebuilt. The callbacks share that list by reference, and _selectPostItemIndex names both the
 * post and the card being edited, so cards and posts must keep the same order.
 */
#include "app/popup/PopupDialogSmall.h"
#include "base/JP.h"
#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "guild/settings/PartsGuildTopPostItem.h"
#include "guild/settings/PopupGuildTopPostConfirmWindow.h"
#include "guild/settings/PopupGuildTopPostMasterConfirmWindow.h"
#include "guild/settings/PopupGuildTopSettingWindow.h"
#include "guild/top/GuildTopView.h"
#include "net/APIManager.h"
#include "player/UserDataManager.h"
#include "player/records/FieldReader.h"
#include "ui/PopupFullSizeScrollWindow.h"

namespace VL {
namespace {

// The members file defines the same value for itself, so the two must change together.
constexpr int MASTER_POST = 1;

using GuildMember = API::EventGuildIndex::GuildMember;

// Returns null for ids below 1, which mean a vacant post, and for ids not in the list. The pointer
// leads into the vector and holds only until that vector changes, so callbacks that run later keep
// a copy or look the member up again.
const GuildMember* MemberOf(const std::vector<GuildMember>& members, int userID) {
  if (userID < 1) return nullptr;
  const auto found = std::ranges::find(members, userID, &GuildMember::user_id);
  return found == members.end() ? nullptr : &*found;
}

}  // namespace

void PopupGuildTopSettingWindow::CallPost(Action<> updateViewAction) {
  APIManager::Inst().SendGuildPostTopApi().Then(this, [this, updateViewAction](const Json& reply) {
    // Without a usable reply no window opens and the list fetched before stays as it was.
    if (!reply.is_object()) return;
    _postList.clear();
    FieldReader{reply}.Maps("guild_posts", _postList);
    const Ref<PopupFullSizeScrollWindow> window = PopupFullSizeScrollWindow::Create();
    window->Init(JP::PostSetting, JP::PostSettingText, true, {this, [this, updateViewAction](Node& content) {
                                                                // The list handed on is the member, not a local,
                                                                // because the card actions keep a reference to it
                                                                // long after this callback has ended.
                                                                CreatePostItem(content, _postList, updateViewAction);
                                                              }});
    window->NoDataText()->SetActive(false);
    window->CallOpenPopup();
  });
}

void PopupGuildTopSettingWindow::CreatePostItem(Node& postItemContent, std::vector<API::guild_post>& postList,
                                                Action<> updateViewAction) {
  // The exchange empties _postItemList before the old cards are destroyed, so no dead card stays
  // in it and position i again belongs to post i once the loop below has run.
  for (const Ref<PartsGuildTopPostItem>& card : std::exchange(_postItemList, {})) {
    if (card) card->GetNode().DestroyNow();
  }
  const API::EventGuildIndex& guild = GuildTopView::guildTopIndexParamData();
  const bool mayReassign = GuildTopView::HasAuthority(EGuildPostCategory::POST);
  const Ref<Node> content = &postItemContent;
  for (int index = 0; index < std::ssize(postList); ++index) {
    const API::guild_post& post = postList[index];
    // Stays empty for a post that the player may not change, such as their own when they are not
    // the master; the card is shown all the same.
    Action<> action;
    // Binds one of the three tap methods to this card. Index, content and method are copied for
    // each card, but postList is held by reference, so the caller's vector must outlive the cards.
    const auto with = [&](auto method) {
      return Action<>(this, [this, content, index, method, &postList, updateViewAction] {
        (this->*method)(*content, index, postList, updateViewAction);
      });
    };
    if (post.post_id == MASTER_POST && GuildTopView::IsGuildMaster()) {
      // For the master's own post, can_set tells whether a handover can start. While it is false a
      // handover is pending, and the tap offers to cancel it instead.
      action = post.can_set ? with(&PopupGuildTopSettingWindow::SelectMasterAction)
                            : with(&PopupGuildTopSettingWindow::SelectMasterCancelAction);
    } else if (post.post_id != MASTER_POST && mayReassign && post.post_id != guild.myPostID) {
      action = with(&PopupGuildTopSettingWindow::SelectUserAction);
    }
    const Ref<PartsGuildTopPostItem> card =
        Instantiate<PartsGuildTopPostItem>("PartsGuildTopPostItem", postItemContent);
    card->GetNode().SetName("post" + std::to_string(post.post_id));
    card->Init(post, MemberOf(guild.guild_members, post.user_id), action);
    _postItemList.push_back(card);
  }
}

// Opens the list of members who can take the post at index. The confirm action built here is the
// one place where a choice made in that list is written to postList.
void PopupGuildTopSettingWindow::SelectUserAction(Node& postItemContent, int index,
                                                  std::vector<API::guild_post>& postList, Action<> updateViewAction) {
  // Must be set before the member list opens, since its tap callbacks find the edited card through
  // this index.
  _selectPostItemIndex = index;
  // A copy, because confirming replaces the element in postList while the window's callbacks still
  // need the post as it was when tapped.
  const API::guild_post post = postList.at(index);
  const Ref<Node> content = &postItemContent;
  const Ref<PopupFullSizeScrollWindow> window = PopupFullSizeScrollWindow::Create();
  const Action<int, bool> confirm(this,
                                  [this, window, content, index, &postList, updateViewAction](int userID, bool canSet) {
                                    // A member holds one post: the one they held before is vacant now, as on the
                                    // server, and the list that the cards are rebuilt from must say so too.
                                    for (int other = 0; other < std::ssize(postList); ++other) {
                                      const API::guild_post& held = postList[other];
                                      // The test for 0 keeps vacant posts from matching each
                                      // other. If member 12 moves from post 3 to post 4, post 3
                                      // gets user 0 and keeps its can_set flag, and post 4 then
                                      // gets 12.
                                      if (other != index && userID != 0 && held.user_id == userID) {
                                        postList[other] = API::guild_post(held, 0, held.can_set);
                                      }
                                    }
                                    postList.at(index) = API::guild_post(postList.at(index), userID, canSet);
                                    // Destroys and rebuilds all cards, so the list has to be
                                    // complete by now, and a caller must finish its work on the
                                    // old cards before it calls confirm.
                                    CreatePostItem(*content, postList, updateViewAction);
                                    updateViewAction();
                                    if (window) window->CloseAndDestroy();
                                  });
  window->Init(JP::PostSetting, JP::PostSettingMemberText, false,
               {this, [this, post, confirm](Node& grid) {
                  CreatePostItemMember(grid, GuildTopView::guildTopIndexParamData().guild_members, post, confirm);
                }});
  window->SetNoDataText("設定できるメンバーがいません");
  // The count includes the player, so 1 means that there is nobody else to appoint.
  window->NoDataText()->SetActive(GuildTopView::guildTopIndexParamData().guild_members.size() == 1);
  window->CallOpenPopup();
}

// Fills the member list and, on a tap, chooses between appointing, vacating and handing over the
// master's post. The card actions look members up by id at the time of the tap, since the data may
// have changed since the list was built.
void PopupGuildTopSettingWindow::CreatePostItemMember(Node& parentContent, const std::vector<GuildMember>& guildMembers,
                                                      const API::guild_post& postData,
                                                      Action<int, bool> confirmAction) {
  parentContent.DestroyChildren();
  const GuildMember* me = MemberOf(guildMembers, UserDataManager::Inst().GetUserID());
  const int myPost = me ? me->post_id : 0;
  for (const GuildMember& member : guildMembers) {
    // Leaves out the master and those who share the player's post. The test for myPost >= 1
    // matters when the player has no post: 0 would equal the 0 of every other member without one
    // and hide them all.
    if (member.post_id == MASTER_POST || (myPost >= 1 && member.post_id == myPost)) continue;
    const int tappedID = member.user_id;
    const Ref<PartsGuildTopMemberItemInfo> card =
        Instantiate<PartsGuildTopMemberItemInfo>("PartsGuildTopMemberItemInfo", parentContent);
    card->GetNode().SetName("member" + std::to_string(tappedID));
    card->Init(
        member,
        {this, [this, tappedID, postData, confirmAction] {
           const std::vector<GuildMember>& members = GuildTopView::guildTopIndexParamData().guild_members;
           const Ref<PartsGuildTopPostItem> edited = _postItemList.at(_selectPostItemIndex);
           const GuildMember* oldHolder = MemberOf(members, edited->GetPostData().user_id);
           const GuildMember* tapped = MemberOf(members, tappedID);
           // Tapping the present holder means vacating the post. If 12 holds it, a tap on 12 gives
           // old 12 and no new holder, and a tap on 15 gives old 12 and new 15. Comparing pointers
           // works because both lead into the same vector.
           const GuildMember* newHolder = tapped == oldHolder ? nullptr : tapped;
           // Kept by value, because the pointer may no longer hold when the player confirms.
           const std::optional<GuildMember> oldCopy = oldHolder ? std::optional(*oldHolder) : std::nullopt;
           if (postData.post_id != MASTER_POST) {
             const Ref<PopupGuildTopPostConfirmWindow> window = PopupGuildTopPostConfirmWindow::Create();
             window->Init(edited->GetPostData(), oldHolder, newHolder,
                          {this, [this, tappedID, postData, oldCopy, confirmAction](int userID) {
                             GuildMember member =
                                 *MemberOf(GuildTopView::guildTopIndexParamData().guild_members, tappedID);
                             // The tapped member gets the post first and the old holder loses
                             // theirs second, and this order must stay. When both are the same
                             // person, the second write wins and leaves them with post 0, which is
                             // how a post is vacated.
                             member.post_id = postData.post_id;
                             GuildTopView::SetGuildMemberData(member);
                             if (oldCopy) {
                               GuildMember old = *oldCopy;
                               old.post_id = 0;
                               GuildTopView::SetGuildMemberData(old);
                             }
                             const std::vector<GuildMember>& all = GuildTopView::guildTopIndexParamData().guild_members;
                             const Ref<PartsGuildTopPostItem> card = _postItemList.at(_selectPostItemIndex);
                             if (userID != 0) {
                               for (const Ref<PartsGuildTopPostItem>& other : _postItemList) {
                                 // A member who comes from another post leaves that card empty.
                                 // User 0 is kept out by the check above, as it would match the
                                 // cards of vacant posts.
                                 if (other->GetPostData().user_id == userID) other->UpdateMemberData(nullptr);
                               }
                             }
                             // Comes after the loop so that the loop cannot clear the card just
                             // filled. For user 0 MemberOf gives null, and the card shows no
                             // holder.
                             card->UpdateMemberData(MemberOf(all, userID));
                             confirmAction(userID, postData.can_set);
                           }});
             window->CallOpenPopup();
           } else if (postData.can_set && newHolder) {
             // A handover needs can_set and somebody other than the present holder; with either
             // missing, the tap does nothing.
             const Ref<PopupGuildTopPostMasterConfirmWindow> window = PopupGuildTopPostMasterConfirmWindow::Create();
             // Copied because the callback runs after this function has returned and newHolder is
             // gone.
             const GuildMember chosen = *newHolder;
             window->Init(edited->GetPostData(), oldHolder, chosen,
                          {this, [this, chosen, oldCopy, confirmAction] {
                             _postItemList.at(_selectPostItemIndex)->UpdateMemberData(&chosen);
                             // The old master stays the holder in the list until the handover is
                             // settled; only can_set drops to false. If 10 chooses 15, the post
                             // still names 10, and the rebuilt card now offers to cancel.
                             confirmAction(oldCopy ? oldCopy->user_id : 0, false);
                           }});
             window->CallOpenPopup();
           }
         }});
  }
}

// Puts a warning before the member list. Nothing is selected or changed until the player accepts,
// which leads on to SelectUserAction with the same index.
void PopupGuildTopSettingWindow::SelectMasterAction(Node& postItemContent, int index,
                                                    std::vector<API::guild_post>& postList, Action<> updateViewAction) {
  const Ref<Node> content = &postItemContent;
  const Ref<PopupDialogSmall> dialog = PopupDialogSmall::Create();
  dialog->Init("CAUTION", JP::GuildTop_PostMasterWarningText,
               {this,
                [this, dialog, content, index, &postList, updateViewAction] {
                  SelectUserAction(*content, index, postList, updateViewAction);
                  dialog->CloseAndDestroy();
                }},
               {dialog, [dialog] { dialog->CloseAndDestroy(); }});
  dialog->CallOpenPopup();
}

// Withdraws a pending handover after a confirmation. The dialog stays open and the list unchanged
// until the server's reply arrives.
void PopupGuildTopSettingWindow::SelectMasterCancelAction(Node& postItemContent, int index,
                                                          std::vector<API::guild_post>& postList,
                                                          Action<> updateViewAction) {
  const Ref<Node> content = &postItemContent;
  const Ref<PopupDialogSmall> dialog = PopupDialogSmall::Create();
  dialog->Init("CAUTION", JP::GuildTop_PostMasterCancelText,
               {
                   this,
                   [this, dialog, content, index, &postList, updateViewAction] {
                     APIManager::Inst().SendGuildPostCancelMasterDelegationApi().Then(
                         this, [this, dialog, content, index, &postList, updateViewAction] {
                           dialog->CloseAndDestroy({this, [this, content, index, &postList, updateViewAction] {
                                                      const API::guild_post& post = postList.at(index);
                                                      // Keeps the holder and flips the flag.
                                                      // CreatePostItem assigns this method only while
                                                      // can_set is false, so the flip makes it true and
                                                      // the rebuilt card can start a handover again.
                                                      postList.at(index) =
                                                          API::guild_post(post, post.user_id, !post.can_set);
                                                      CreatePostItem(*content, postList, updateViewAction);
                                                      updateViewAction();
                                                    }});
                         });
                   },
               },
               {dialog, [dialog] { dialog->CloseAndDestroy(); }});
  dialog->CallOpenPopup();
}

}  // namespace VL
