#pragma once

namespace VL {

/// A slot of a quest party.
struct PartyData {
  /// `PartySlot::MAIN` or `PartySlot::SUB`.
  int category;
  /// From 1.
  int slot_no;

  bool operator==(const PartyData&) const = default;
};

}  // namespace VL
