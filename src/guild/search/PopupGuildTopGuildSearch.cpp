/*
 * Sends the guild search with the conditions chosen in this popup and hands a successful reply to
 * the caller's action. Init sets the starting conditions and ties the popup's confirmation to
 * CallApi, while CallNextPage raises the page number and sends the same search again.
 */
#include "guild/search/PopupGuildTopGuildSearch.h"

#include "base/Log.h"
#include "engine/Ui.h"
#include "net/APIManager.h"

namespace VL {
namespace {

const RegisterComponent<PopupGuildTopGuildSearch> REGISTRATION("PopupGuildTopGuildSearch");

}  // namespace

void PopupGuildTopGuildSearch::Bind(Binder& children) {
  BindConditions(children, "guildName");
  _style.Bind(children.Get("styleGroup"), *this);
  _experience.Bind(children.Get("experienceGroup"), *this);
  _role.Bind(children.Get("roleGroup"), *this);
  _autoJoin.Bind(children.Get("autoJoinGroup"), *this);
}

// Ties each button group to the member that holds its choice, which CallApi later sends. The rows
// point into this popup, so they must not outlive it.
std::vector<PopupGuildSearchConditions::SingleRow> PopupGuildTopGuildSearch::SingleRows() {
  return {{&_style, Type::MOOD, &_selectStyle},
          {&_experience, Type::EXPERIENCE, &_selectExperience},
          {&_role, Type::ROLE, &_selectRole},
          {&_autoJoin, Type::AUTO_JOIN, &_selectAutoJoin}};
}

void PopupGuildTopGuildSearch::Init(Action<const API::EventSearchGuild&> searchAction) {
  _selectExperience = 1;
  _selectStyle = _selectRole = _selectAutoJoin = 0;
  InitConditions("GUILD SEARCH", {this, [this, searchAction] { CallApi(searchAction); }});
}

void PopupGuildTopGuildSearch::CallApi(Action<const API::EventSearchGuild&> searchAction, Action<> failedAction) {
  API::GuildSearch search{.page = _page};
  // An unconditioned search sends the page alone; even the starting values of the conditions are
  // left out.
  if (!_isUnconditioned) {
    search.mood = _selectStyle;
    search.experience = _selectExperience;
    search.role = _selectRole;
    search.auto_join = _selectAutoJoin;
    if (_isNameSearch) search.guild_name = SearchedName();
    FillEntries(search.entries);
  }
  // Further pages are fetched through CallApi too, when this popup may already be closed, so it is
  // closed only if open.
  const auto close = [this] {
    if (IsOpen()) CallClosePopup();
  };
  APIManager::Inst()
      .SendUserRecruitSearchGuildApi(search)
      .Then(this,
            [close, searchAction](const Json& reply) {
              searchAction(API::EventSearchGuild(reply));
              close();
            })
      .OnCode(this,
              [close, failedAction] {
                // This ending closes the popup as a success does; the two below only tell the
                // caller.
                LogWarning("PopupGuildTopGuildSearch", "メンバー情報がありません");
                failedAction();
                close();
              })
      .OnFailure(this,
                 [failedAction](const std::string& failure) {
                   LogError("PopupGuildTopGuildSearch", failure);
                   failedAction();
                 })
      .OnDropped(this, [failedAction] { failedAction(); });
}

void PopupGuildTopGuildSearch::CallNextPage(Action<const API::EventSearchGuild&> searchAction, Action<> failedAction) {
  // Raised before the search is sent and not lowered here if it fails, so the caller has to deal
  // with that in `failedAction`.
  ++_page;
  CallApi(std::move(searchAction), std::move(failedAction));
}

}  // namespace VL
