/*
 * Reads the outcome of a draw, or puts one together from character ids alone.
 */
#include "net/replies/EventGachaResult.h"

#include "player/records/FieldReader.h"

namespace VL::API {

EventGachaResult::GachaResult::GachaResult(const Json& context) { VL_READ_FIELDS(context, resource_id, app, is_new); }

EventGachaResult::EventGachaResult(const Json& context) {
  VL_READ_FIELDS(context, gacha_result, gacha_bonuses);
  // Without the key the count keeps its -1, which tells "no redraws offered" from 0, "none left".
  if (context.contains("rest_execution_count")) VL_READ_FIELDS(context, rest_execution_count);
}

void EventGachaResult::SetCharacters(const std::vector<int>& characterIds) {
  gacha_result.clear();
  // Only the id is known here, so app and is_new stay 0.
  for (const int id : characterIds) gacha_result.emplace_back().resource_id = id;
}

}  // namespace VL::API
