#include "net/replies/EventScoutSheet.h"

#include "net/replies/ReplyReader.h"

namespace VL::API {

EventScoutSheet::EventScoutSheet(const Json& context) {
  ReplyReader(context).Required<ScoutSheet>("scout_sheet", *this);
}

}  // namespace VL::API
