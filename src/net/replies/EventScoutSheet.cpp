/*
 * Reads the sheet nested under "scout_sheet" into this object's own base part.
 */
#include "net/replies/EventScoutSheet.h"

#include "player/records/FieldReader.h"

namespace VL::API {

EventScoutSheet::EventScoutSheet(const Json& context) {
  // Naming the base stops the compiler from deducing EventScoutSheet as the field's type.
  FieldReader(context).Required<ScoutSheet>("scout_sheet", *this);
}

}  // namespace VL::API
