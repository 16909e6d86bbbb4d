/*
 * Reads one gift from a reply; dates that the map lacks, such as `limited_at`, become the greatest
 * date.
 */
#include "player/records/user_present_box.h"

#include "player/records/FieldReader.h"

namespace VL::API {

user_present_box::user_present_box(const Json& context) {
  VL_READ_FIELDS(context, id, user_id, user_id_from, present_type, message, resource_type, resource_id, amount,
                 is_received, limited_at, created_at, updated_at);
}

}  // namespace VL::API
