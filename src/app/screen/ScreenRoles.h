#pragma once

#include <optional>
#include <vector>

#include "base/DateTime.h"
#include "engine/core/Task.h"

// What the screen manager asks of the features above it. A presenter or popup takes a role by deriving from it too.
namespace VL {

/// The presenter of `UIHeader`. Both bars are entered with a `Ref<Node>` of the current screen, or with no context.
class HeaderRole {
 public:
  virtual ~HeaderRole() = default;
  /// Shows the player's status as it is now.
  virtual void UpdateData() = 0;
  /// Counts the time to the next AP down.
  virtual Task UpdateAPTimer() = 0;
};

/// The presenter of `UIFooter`.
class FooterRole {
 public:
  virtual ~FooterRole() = default;
  virtual void SetGvGEntries(bool is_gvg_active, std::vector<int> guild_battle_entries,
                             std::optional<DateTime> battle_begin_at, std::optional<DateTime> battle_end_at) = 0;
};

/// The presenter of `UIQuestBattle`.
class BattleRole {
 public:
  virtual ~BattleRole() = default;
  virtual void GuestSaveImmediate() = 0;
};

/// A popup that fetches its contents again if it is open when the current screen is reloaded.
class ReloadingPopupRole {
 public:
  virtual ~ReloadingPopupRole() = default;
  virtual void OnScreenReloaded() = 0;
};

}  // namespace VL
