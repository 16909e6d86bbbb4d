/*
 * Reads the home page's reply on top of the battle schedule, which the ArenaSchedule base takes
 * from the same object.
 */
#include "net/replies/EventHomeIndex.h"

#include "player/records/FieldReader.h"

namespace VL::API {

EventHomeIndex::Badges::Badges(const Json& context) { VL_READ_FIELDS(context, information, present_box, bbs); }

EventHomeIndex::LoginBonuse::LoginBonuse(const Json& context) { VL_READ_FIELDS(context, login_bonus_id, days_index); }

EventHomeIndex::EventHomeIndex(const Json& context) : ArenaSchedule(context) {
  VL_READ_FIELDS(context, is_matching, banner_pickup, badges, login_bonuses, is_first, is_first_gvg);
  // The member's name differs from the key, so it is read by explicit key.
  FieldReader{context}("banner_extra", m_banner_extra);
}

}  // namespace VL::API
