/*
 * Holds the conditions of a player search and sends them to the server, one page a call. Init
 * resets the three single choices and ties the start of a search to CallApi. The owner then calls
 * CallApi itself for further pages, with the same conditions and another `_page`.
 */
#include "guild/invite/PopupGuildTopUserSearch.h"

#include "base/Log.h"
#include "engine/Ui.h"
#include "net/APIManager.h"

namespace VL {
namespace {

const RegisterComponent<PopupGuildTopUserSearch> REGISTRATION("PopupGuildTopUserSearch");

}  // namespace

void PopupGuildTopUserSearch::Bind(Binder& children) {
  BindConditions(children, "userName");
  _loginType.Bind(children.Get("loginTypeGroup"), *this);
  _style.Bind(children.Get("styleGroup"), *this);
  _role.Bind(children.Get("roleGroup"), *this);
}

std::vector<PopupGuildSearchConditions::SingleRow> PopupGuildTopUserSearch::SingleRows() {
  // The rows hand out pointers to the selection fields, so a choice stored through them is what
  // CallApi sends next.
  return {{&_loginType, Type::LOGIN_TYPE, &_selectActiveType},
          {&_style, Type::MOOD, &_selectStyle},
          {&_role, Type::ROLE, &_selectRole}};
}

void PopupGuildTopUserSearch::Init(Action<const API::EventSearchUser&> searchAction) {
  _selectActiveType = _selectStyle = _selectRole = 0;
  InitConditions("USER SEARCH", {this, [this, searchAction] { CallApi(searchAction); }});
}

void PopupGuildTopUserSearch::CallApi(Action<const API::EventSearchUser&> searchAction, Action<> failedAction) {
  API::UserSearch search{.page = _page};
  // While unconditioned, only the page is filled in and the other fields keep their defaults,
  // whatever choices are still held.
  if (!_isUnconditioned) {
    search.activity = _selectActiveType;
    search.style = _selectStyle;
    search.role = _selectRole;
    if (_isNameSearch) search.user_name = SearchedName();
    FillEntries(search.entries);
  }
  // Shared by the data and the code branch, so that an empty `searchAction` is logged rather than
  // called in both.
  const auto answer = [searchAction](const API::EventSearchUser& found) {
    if (!searchAction) {
      LogError("PopupGuildTopUserSearch", "メンバー情報がありません");
      return;
    }
    searchAction(found);
  };
  // A failed request and a dropped one both end in `failedAction`, so a caller that moved its page
  // beforehand hears of either.
  APIManager::Inst()
      .SendGuildRecruitSearchApi(search)
      .Then(this, [answer](const Json& reply) { answer(API::EventSearchUser(reply)); })
      // A reply without a map is a search that found nobody.
      .OnCode(this, [answer] { answer(API::EventSearchUser()); })
      .OnFailure(this,
                 [failedAction](const std::string& failure) {
                   LogError("PopupGuildTopUserSearch", failure);
                   failedAction();
                 })
      .OnDropped(this, [failedAction] { failedAction(); });
}

}  // namespace VL
