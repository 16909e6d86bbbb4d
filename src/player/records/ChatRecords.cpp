/*
 * Reads stamp and phrase rows from a reply, taking each key from the member's name.
 */
#include "player/records/ChatRecords.h"

#include "player/records/FieldReader.h"

namespace VL::API {

user_stamp::user_stamp(const Json& context) { VL_READ_FIELDS(context, stamp_id); }

user_phrase::user_phrase(const Json& context) { VL_READ_FIELDS(context, phrase_id, word); }

}  // namespace VL::API
