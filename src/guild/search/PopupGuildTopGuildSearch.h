#pragma once

#include "guild/search/PopupGuildSearchConditions.h"
#include "net/replies/EventSearchGuild.h"

namespace VL {

/// The conditions of the guild search: a guild's name, or the arena times, mood, experience, role and automatic
/// approval that the player looks for. It belongs to the search popup, which asks it for the further pages too, and
/// keeps its conditions while that lives.
class PopupGuildTopGuildSearch : public PopupGuildSearchConditions {
 public:
  static Ref<PopupGuildTopGuildSearch> Create() { return Popup::Create<PopupGuildTopGuildSearch>(); }

  /// `searchAction` hears every reply of a search started with OK.
  void Init(Action<const API::EventSearchGuild&> searchAction);
  /// Searches with the conditions held now, for `_page`. `failedAction` hears a search that came to nothing.
  void CallApi(Action<const API::EventSearchGuild&> searchAction, Action<> failedAction = {});
  /// The next server page of the same search.
  void CallNextPage(Action<const API::EventSearchGuild&> searchAction, Action<> failedAction = {});

 private:
  void Bind(Binder& children) override;
  std::vector<SingleRow> SingleRows() override;

  GuildTopUtils::SelectButtonGroup _style;
  GuildTopUtils::SelectButtonGroup _experience;
  GuildTopUtils::SelectButtonGroup _role;
  GuildTopUtils::SelectButtonGroup _autoJoin;

  int _selectStyle = 0;
  int _selectExperience = 1;
  int _selectRole = 0;
  int _selectAutoJoin = 0;
};

}  // namespace VL
