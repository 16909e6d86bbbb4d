#pragma once

#include <optional>
#include <vector>

#include "quest/party/organize/PartyData.h"

namespace VL {

/// The organiser's working copy of a party: character ids in slot order. The rows have no gaps, and there are sub
/// members only while the main row is full.
struct PartyDraft {
  /// Leaves out members whom the player does not own.
  static PartyDraft Stored(int partyID);

  bool Contains(int characterID) const;
  bool IsFilled(PartyData slot) const;
  /// Main before sub; none in a full party.
  std::optional<PartyData> FirstFreeSlot() const;
  /// The main members' power plus the sub members'.
  int TotalPower() const;

  /// Replaces the slot's member, or joins the end of the slot's row.
  void UpdatePartyMember(int characterID, PartyData slot);
  /// Those behind move up, the first sub member into the main row. False for the last main member, who stays.
  bool RemovePartyMember(PartyData slot);
  void SwapPartyMember(PartyData first, PartyData second);

  std::vector<int> main{};
  std::vector<int> sub{};
};

}  // namespace VL
