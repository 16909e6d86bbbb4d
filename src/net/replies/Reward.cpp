/*
 * Reads rewards; a draw's bonus fills its Reward part first, then `no` from the same map.
 */
#include "net/replies/Reward.h"

#include "player/records/FieldReader.h"

namespace VL::API {

Reward::Reward(const Json& context) { VL_READ_FIELDS(context, resource_type, resource_id, amount); }

GachaBonus::GachaBonus(const Json& context) : Reward(context) { VL_READ_FIELDS(context, no); }

}  // namespace VL::API
