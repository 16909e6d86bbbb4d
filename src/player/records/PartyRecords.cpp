/*
 * Reads quest and arena party rows from a reply's maps. For the arena rows, `GvgPartyRow` reads
 * the user, unit and party first, so parties, members and skills share one key. `GvgPartySkill`
 * serves both active and passive skills through inherited constructors.
 */
#include "player/records/PartyRecords.h"

#include "player/records/FieldReader.h"

namespace VL::API {

user_quest_party::user_quest_party(const Json& context) { VL_READ_FIELDS(context, user_id, party_id, name, is_select); }

user_quest_party_member::user_quest_party_member(const Json& context) {
  VL_READ_FIELDS(context, user_id, party_id, category, slot_no, character_id);
}

user_gvg_unit::user_gvg_unit(const Json& context) {
  VL_READ_FIELDS(context, unit_id, name, is_select, selected_party_id);
}

GvgPartyRow::GvgPartyRow(const Json& context) { VL_READ_FIELDS(context, user_id, unit_id, party_id); }

user_gvg_party::user_gvg_party(const Json& context) : GvgPartyRow(context) {
  VL_READ_FIELDS(context, role, dynamis_character_id);
}

user_gvg_party_member::user_gvg_party_member(const Json& context) : GvgPartyRow(context) {
  VL_READ_FIELDS(context, slot_no, character_id);
}

GvgPartySkill::GvgPartySkill(const Json& context) : GvgPartyRow(context) {
  VL_READ_FIELDS(context, slot_no, skill_id, character_id);
}

}  // namespace VL::API
