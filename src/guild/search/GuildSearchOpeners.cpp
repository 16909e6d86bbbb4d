/*
 * Registers two ways into the same search popup, which differ only in the view shown first. Both
 * run OpenSearch, which sends two requests one after the other and builds the popup in the second
 * reply, when both results are at hand.
 */
#include "app/screen/BPresenter.h"
#include "guild/GuildOpeners.h"
#include "guild/search/PopupGuildTopSearchGuild.h"
#include "net/APIManager.h"

namespace VL {
namespace {

using FirstViewType = PopupGuildTopSearchGuild::FirstViewType;

/// The first page of a search without conditions and the player's sheet come first; then the popup opens on them.
void OpenSearch(const GuildOpeners::Request& request, FirstViewType firstViewType) {
  // The presenter is held by its own reference because the callbacks run after this function, and
  // perhaps the request, has ended.
  const Ref<BPresenter> presenter = request.presenter;
  APIManager::Inst().SendUserRecruitSearchGuildApi({}).Then(presenter, [presenter, firstViewType](const Json& found) {
    // The first reply is parsed here and captured by value, so that it is still there when the
    // second one arrives.
    const API::EventSearchGuild searchGuilds(found);
    APIManager::Inst().SendUserRecruitScoutSheetApi().Then(
        presenter, [presenter, firstViewType, searchGuilds](const Json& sheet) {
          const Ref<PopupGuildTopSearchGuild> popup = PopupGuildTopSearchGuild::Create();
          popup->Init(presenter.Get(), searchGuilds, API::EventScoutSheet(sheet), firstViewType);
          popup->CallOpenPopup();
        });
  });
}

const GuildOpeners::Register SEARCH(GuildOpener::SearchGuild, [](const GuildOpeners::Request& request) {
  OpenSearch(request, FirstViewType::SEARCH_GUILD);
});
const GuildOpeners::Register INVITATIONS(GuildOpener::InviteList, [](const GuildOpeners::Request& request) {
  OpenSearch(request, FirstViewType::INVITE_LIST);
});

}  // namespace
}  // namespace VL
