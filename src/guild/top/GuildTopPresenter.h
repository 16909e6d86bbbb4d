#pragma once

namespace VL {

/// The guild top screen.
class GuildTopPresenter {
 public:
  /// Shows the player's own guild, asking the server for it first.
  static void CallGuildTop();
};

}  // namespace VL
