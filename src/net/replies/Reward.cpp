#include "net/replies/Reward.h"

#include "net/replies/ReplyReader.h"

namespace VL::API {

Reward::Reward(const Json& context) {
  const ReplyReader read(context);
  read("resource_type", resource_type);
  read("resource_id", resource_id);
  read("amount", amount);
}

GachaBonus::GachaBonus(const Json& context) : Reward(context) {
  const ReplyReader read(context);
  read("no", no);
}

}  // namespace VL::API
