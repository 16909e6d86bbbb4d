/*
 * Builds the removal list and the title list of the guild settings, one card per entry, and
 * carries a card's choice through to the guild data held by GuildTopView. A removal passes a
 * confirm window, whose callback drops the member from that data. Titles are fetched from the
 * server first; a tick is then sent, and the local guild changes only once the request succeeds.
 * The title cards stay in _titleItems so that a tick on one can disable the others and a refusal
 * can restore the marks. The local data changes before updateViewAction runs, so the caller
 * redraws from the new state.
 */
#include <fmt/format.h>

#include "base/DictionaryExtension.h"
#include "base/JP.h"
#include "base/Log.h"
#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "guild/settings/PartsGuildTopPostItem.h"
#include "guild/settings/PartsGuildTopTitleItem.h"
#include "guild/settings/PopupGuildTopDismissConfirmWindow.h"
#include "guild/settings/PopupGuildTopSettingWindow.h"
#include "guild/top/GuildTopView.h"
#include "master/DBManager.h"
#include "net/APIManager.h"
#include "player/records/FieldReader.h"
#include "ui/PopupFullSizeScrollWindow.h"

namespace VL {
namespace {

constexpr int MASTER_POST = 1;
constexpr int GUILD_TITLE_TYPE = 2;

}  // namespace

// Destroys the old cards first, so a second call rebuilds the list instead of doubling it.
void PopupGuildTopSettingWindow::CreateRemoveMember(Node& parentContent, Action<> updateViewAction) {
  parentContent.DestroyChildren();
  for (const GuildMember& member : GuildTopView::guildTopIndexParamData().guild_members) {
    // The master gets no card, so this list offers no way to remove them.
    if (member.post_id == MASTER_POST) continue;
    const Ref<PartsGuildTopMemberItemInfo> card =
        Instantiate<PartsGuildTopMemberItemInfo>("PartsGuildTopMemberItemInfo", parentContent);
    card->GetNode().SetName("member" + std::to_string(member.user_id));
    // The callback keeps its own copy of the member, because the loop's reference points into
    // guild_members, the vector that a removal erases from.
    card->Init(member,
               {card, [card, member, updateViewAction] {
                  const Ref<PopupGuildTopDismissConfirmWindow> window = PopupGuildTopDismissConfirmWindow::Create();
                  const int userID = member.user_id;
                  window->Init(member, {window, [window, card, userID, updateViewAction] {
                                          // Matching by id works wherever the member now stands in
                                          // the vector, and does nothing if they are already gone.
                                          std::erase_if(GuildTopView::guildTopIndexParamData().guild_members,
                                                        [userID](const GuildMember& m) { return m.user_id == userID; });
                                          updateViewAction();
                                          window->CloseAndDestroy({card, [card] { card->SetActive(false); }});
                                        }});
                  window->CallOpenPopup();
                }});
  }
}

void PopupGuildTopSettingWindow::OpenTitles(std::string_view caption, Action<> updateViewAction) {
  // The reply arrives after this call has returned, when the text behind the string_view may no
  // longer exist, so the callback needs its own string.
  const std::string title(caption);
  APIManager::Inst().SendGuildTitleApi().Then(this, [this, title, updateViewAction](const Json& reply) {
    if (!reply.is_object()) {
      LogError("称号情報がありません");
      return;
    }
    const int titleID = SafeLoad<int>(SafeLoad<Json>(reply, "guild"), "title_id");
    std::vector<int> titleIDs;
    FieldReader{reply}("title_ids", titleIDs);
    const bool canSet = GuildTopView::HasAuthority(EGuildPostCategory::EDIT_GUILD_INFO);
    const Ref<PopupFullSizeScrollWindow> window = PopupFullSizeScrollWindow::Create();
    window->Init(title, canSet ? JP::TitleSettingText : "", true,
                 {this, [this, titleID, titleIDs, updateViewAction](Node& content) {
                    CreateTitleItem(content, titleID, titleIDs, updateViewAction);
                  }});
    window->NoDataText()->SetActive(false);
    window->CallOpenPopup();
  });
}

// Takes the title from GuildTopView, not from the id the window opened with, so a title set since
// then counts. If the guild bears 5 and a tick on 7 is refused, card 5 is marked again and card 7
// is not.
void PopupGuildTopSettingWindow::ResetTitleMarks() {
  const int borne = GuildTopView::guildTopIndexParamData().guild.title_id;
  for (const Ref<PartsGuildTopTitleItem>& card : _titleItems) {
    if (card) card->ResetMark(card->TitleID() == borne);
  }
}

void PopupGuildTopSettingWindow::CreateTitleItem(Node& parentContent, int titleID, const std::vector<int>& titleList,
                                                 Action<> updateViewAction) {
  // Cleared before the check for an empty list, so that cards of an earlier window never stay
  // behind.
  _titleItems.clear();
  if (titleList.empty()) {
    LogWarning("称号なし");
    return;
  }
  for (const int id : titleList) {
    // An id that the master data lacks is logged and skipped; the remaining titles still get their
    // cards.
    const StructTitle* title = DBManager::Inst().GetTitle_ID(GUILD_TITLE_TYPE, id);
    if (!title) {
      LogError(fmt::format("not found titleData : ID = {}", id));
      continue;
    }
    const Ref<PartsGuildTopTitleItem> card =
        Instantiate<PartsGuildTopTitleItem>("PartsGuildTopTitleItem", parentContent);
    card->GetNode().SetName("title" + std::to_string(id));
    card->Init(id == titleID, *title,
               {this, [this, id, card, updateViewAction](bool sets) {
                  for (const Ref<PartsGuildTopTitleItem>& other : _titleItems) {
                    // Setting a title spares the ticked card, while clearing one disables them
                    // all, the tapped card included.
                    if (other && (!sets || other != card)) other->SetDisable();
                  }
                  // Title 0 stands for no title: unticking sends 0, and on success 0 is stored as
                  // the guild's title.
                  const int sent = sets ? id : 0;
                  APIManager::Inst()
                      .SendGuildEditApi({.title_id = sent})
                      .Then(this,
                            [sent, updateViewAction] {
                              API::EventGuildIndex::Guild guild = GuildTopView::guildTopIndexParamData().guild;
                              guild.title_id = sent;
                              GuildTopView::SetGuildData(guild);
                              updateViewAction();
                            })
                      // A refused title leaves the guild as it was, so the marks go back to what it bears.
                      .Otherwise(this, [this] { ResetTitleMarks(); })
                      .OnFailure(this, [this](const std::string& failure) {
                        LogError("PopupGuildTopSettingWindow", failure);
                        ResetTitleMarks();
                      });
                }});
    _titleItems.push_back(card);
  }
}

}  // namespace VL
