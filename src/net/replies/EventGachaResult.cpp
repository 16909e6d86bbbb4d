#include "net/replies/EventGachaResult.h"

#include "net/replies/ReplyReader.h"

namespace VL::API {

EventGachaResult::GachaResult::GachaResult(const Json& context) {
  const ReplyReader read(context);
  read("resource_id", resource_id);
  read("app", app);
  read("is_new", is_new);
}

EventGachaResult::EventGachaResult(const Json& context) {
  const ReplyReader read(context);
  read("gacha_result", gacha_result);
  read("gacha_bonuses", gacha_bonuses);
  if (context.contains("rest_execution_count")) read("rest_execution_count", rest_execution_count);
}

void EventGachaResult::SetCharacters(const std::vector<int>& characterIds) {
  gacha_result.clear();
  for (const int id : characterIds) gacha_result.emplace_back().resource_id = id;
}

}  // namespace VL::API
