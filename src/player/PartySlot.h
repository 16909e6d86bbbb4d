#pragma once

/// Places in a quest party. A place's unique id is also the battle id of the member who starts there.
namespace VL::PartySlot {

constexpr int MAIN = 1;
constexpr int SUB = 2;
constexpr int PER_CATEGORY = 4;

/// Main slots are 1 to 4, sub slots 5 to 8.
constexpr int UniqueID(int category, int slotNo) { return (category - 1) * PER_CATEGORY + slotNo; }
constexpr int Category(int uid) { return uid <= PER_CATEGORY ? MAIN : SUB; }
constexpr int SlotNo(int uid) { return (uid - 1) % PER_CATEGORY + 1; }

}  // namespace VL::PartySlot
