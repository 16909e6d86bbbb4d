/*
 * Reads exploration progress and dispatched parties from a reply, building a nested record for
 * each element of `squares` and `members`.
 */
#include "player/records/ExpeditionRecords.h"

#include "player/records/FieldReader.h"

namespace VL::API {

user_expedition::Squares::Squares(const Json& context) { VL_READ_FIELDS(context, x, y, progress); }

user_expedition::user_expedition(const Json& context) {
  VL_READ_FIELDS(context, id, first_goal_date, complete_rate, is_read, squares);
}

user_expedition_party_member::Members::Members(const Json& context) { VL_READ_FIELDS(context, slot_no, character_id); }

// The party's id comes from the caller and is not read from `context`. Without `end_at`, the
// optional stays empty.
user_expedition_party_member::user_expedition_party_member(int partyId, const Json& context) : party_id(partyId) {
  VL_READ_FIELDS(context, expedition_id, x, y, end_at, can_use_item, is_received, members);
}

}  // namespace VL::API
