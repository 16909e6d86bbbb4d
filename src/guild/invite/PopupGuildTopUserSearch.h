#pragma once

#include "guild/search/PopupGuildSearchConditions.h"
#include "net/replies/EventSearchUser.h"

namespace VL {

/// The conditions of the search for players on the scout board: a name, or the arena times, login frequency, play
/// style and role that the guild looks for. The member invitation keeps one, with its conditions, while it lives.
class PopupGuildTopUserSearch : public PopupGuildSearchConditions {
 public:
  static Ref<PopupGuildTopUserSearch> Create() { return Popup::Create<PopupGuildTopUserSearch>(); }

  /// `searchAction` hears every reply of a search started with OK.
  void Init(Action<const API::EventSearchUser&> searchAction);
  /// Searches with the conditions held now, for `_page`. `failedAction` hears a search that failed.
  void CallApi(Action<const API::EventSearchUser&> searchAction, Action<> failedAction = {});

 private:
  void Bind(Binder& children) override;
  std::vector<SingleRow> SingleRows() override;

  GuildTopUtils::SelectButtonGroup _loginType;
  GuildTopUtils::SelectButtonGroup _style;
  GuildTopUtils::SelectButtonGroup _role;

  int _selectActiveType = 0;
  int _selectStyle = 0;
  int _selectRole = 0;
};

}  // namespace VL
