/*
 * Reads the squares of an expedition map and estimates what one return adds to a square's
 * progress. Both square lookups go through `SquareAt`, where a default `Square` stands for any
 * position outside the map. `GetProgress` works in a chain, each step using the one before, so
 * their order matters; `GetNextProgress` adds such a gain to the progress so far.
 */
#include "master/formulas/ExpeditionFormulas.h"

#include <algorithm>
#include <array>

#include "base/Strings.h"
#include "master/Enums.h"

namespace VL {
namespace {

// `patterns` points into the map's row and is not a copy, so a square must not outlive the rows it
// came from.
struct Square {
  const MasterText* patterns = nullptr;
  int infoID = 0;
};

Square SquareAt(const Rows<StructExpeditionSquare>& map, int x, int y) {
  // `y` selects the row by its `square_no`, not by its position in the list; `x` then selects one
  // of the row's five column pairs.
  const auto found = std::ranges::find(map, y, &StructExpeditionSquare::square_no);
  if (found == map.end()) return {};
  const StructExpeditionSquare& line = **found;
  const std::array<Square, 5> squares{{{&line.expedition_square_pattern_id_1, line.expedition_square_info_id_1},
                                       {&line.expedition_square_pattern_id_2, line.expedition_square_info_id_2},
                                       {&line.expedition_square_pattern_id_3, line.expedition_square_info_id_3},
                                       {&line.expedition_square_pattern_id_4, line.expedition_square_info_id_4},
                                       {&line.expedition_square_pattern_id_5, line.expedition_square_info_id_5}}};
  return x >= 1 && x <= std::ssize(squares) ? squares[x - 1] : Square{};
}

}  // namespace

std::vector<std::string> ExStructExpeditionSquare::GetPatternID(const Rows<StructExpeditionSquare>& map, int x, int y) {
  const MasterText* patterns = SquareAt(map, x, y).patterns;
  // The pointer is null for a square outside the map, so it must be tested before the text is.
  if (!patterns || patterns->IsAbsent()) return {};
  return Strings::Split(*patterns, "/");
}

int ExStructExpeditionSquare::GetInfoID(const Rows<StructExpeditionSquare>& map, int x, int y) {
  return SquareAt(map, x, y).infoID;
}

float ExStructExpeditionSquarePattern::GetSpeciesUp(const StructExpeditionSquarePattern& st, int species) {
  constexpr int FIRST = ToInt(EExpeditionSquarePatternType::SPECIFIC_1);
  constexpr int LAST = ToInt(EExpeditionSquarePatternType::SPECIFIC_7);
  // The pattern types are consecutive and stand for species 1 to 7, so an `effect_id` of `FIRST` +
  // 2 favours species 3. Others stay at 100 percent.
  const bool isFavoured = st.effect_id >= FIRST && st.effect_id <= LAST && st.effect_id - FIRST + 1 == species;
  return isFavoured ? static_cast<float>(st.effect_value) : 100.0f;
}

ExStructExpeditionSquareInfo::Progress ExStructExpeditionSquareInfo::GetProgress(const StructExpeditionSquareInfo& info,
                                                                                 int totalPower, int partyCount) {
  Progress progress;
  // Without power the clearing value would be 0 and the division by it below would fail; the
  // result keeps its zeros instead.
  if (totalPower < 1) return progress;
  // All in single precision, each conversion to an integer truncating, so that client and server agree.
  const float power = static_cast<float>(totalPower);
  // Gains flatten as power grows: 1000 is worth 1000 / (10 + 20) = 33.3, and the value approaches
  // 100 without end.
  progress.clearingValue = power / (power * 0.01f + 20.0f);
  // A term that is not a number counts as 0, which leads to a count of 1 after clamping.
  const float term = static_cast<float>(Strings::TryParseInt(info.term).value_or(0));
  // With that 33.3, difficulty 100 and term 11, this is 3 * 5.5 = 16.5, cut to 16.
  progress.rawCount = static_cast<int>((static_cast<float>(info.difficulty) / progress.clearingValue) * (term * 0.5f));
  // The lower bound of 1 also keeps the next division from dividing by zero.
  progress.count = std::max(1, std::min(100, progress.rawCount));
  // Two parties change nothing, a third adds one point and a single party loses one. A count of 16
  // with three parties gives 6.25 + 1 = 7.25, cut to 7.
  progress.rawAddition = 100.0f / static_cast<float>(progress.count) + static_cast<float>(partyCount - 2);
  progress.addition = static_cast<int>(progress.rawAddition);
  return progress;
}

int ExStructExpeditionSquareInfo::GetNextProgress(int nowProgress, int addition) {
  return std::min(100, nowProgress + addition);
}

}  // namespace VL
