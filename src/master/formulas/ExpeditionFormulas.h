#pragma once

#include <string>
#include <vector>

#include "master/records/ExpeditionRecords.h"

namespace VL {

// Squares count from 1. One outside the map has no patterns and information id 0.
namespace ExStructExpeditionSquare {
std::vector<std::string> GetPatternID(const Rows<StructExpeditionSquare>& map, int x, int y);
int GetInfoID(const Rows<StructExpeditionSquare>& map, int x, int y);
}  // namespace ExStructExpeditionSquare

namespace ExStructExpeditionSquarePattern {
// The strength of that species on the square, in percent.
float GetSpeciesUp(const StructExpeditionSquarePattern& st, int species);
}  // namespace ExStructExpeditionSquarePattern

namespace ExStructExpeditionSquareInfo {
/// The steps of the estimate of what one return adds to a square's progress, kept for the debug log.
struct Progress {
  float clearingValue = 0;  ///< What the party's power is worth against the square.
  int rawCount = 0;         ///< Returns needed to complete the square, before clamping.
  int count = 0;            ///< The same, from 1 to 100.
  float rawAddition = 0;
  int addition = 0;  ///< Percent added by one return; 0 for a party without power.
};
/// `partyCount` is the number of parties the player owns: a third party speeds every square up.
Progress GetProgress(const StructExpeditionSquareInfo& info, int totalPower, int partyCount);
/// The progress after one more return, at most 100.
int GetNextProgress(int nowProgress, int addition);
}  // namespace ExStructExpeditionSquareInfo

}  // namespace VL
