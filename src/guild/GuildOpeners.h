#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "net/replies/GuildRecords.h"

namespace VL {

class BPresenter;

/// The guild popups that the guild top and its settings offer but that are built elsewhere.
enum class GuildOpener {
  MemoryStoneBox,
  Board,
  SearchGuild,
  InviteList,
  MemberInvitation,
  GuildShop,
  ArenaJoinSetting
};

/// Joins those buttons to their popups. The owner registers, in its own .cpp, a function that fetches what the popup
/// needs and opens it:
///
///     const GuildOpeners::Register SHOP(GuildOpener::GuildShop, [](const GuildOpeners::Request&) { ... });
namespace GuildOpeners {

struct Request {
  /// The guild top, which the search hands on to the guild cards.
  Ref<BPresenter> presenter = {};
  /// Redraws the guild top after a confirmed change.
  Action<> updateViewAction = {};
  /// Whose board it is.
  int userID = 0;
  /// The arena join settings report the guild's rank and its three entry flags, once the server has them.
  Action<int, bool, bool, bool> joinSettingAction = {};
  /// The entry flags that the arena join settings start from and change as they are toggled, and the guild's rank.
  API::ArenaEntries* guildRecruit = nullptr;
  int guildRank = 0;
};

using Function = void (*)(const Request&);

struct Register {
  Register(GuildOpener opener, Function function);
};

/// A popup that nobody has registered is logged and dropped.
void Open(GuildOpener opener, const Request& request = {});

}  // namespace GuildOpeners
}  // namespace VL
