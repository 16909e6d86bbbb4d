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

}  // namespace VL
