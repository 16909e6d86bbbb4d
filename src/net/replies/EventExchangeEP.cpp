/*
 * Reads the reply's item list, whose rows are plain Reward records.
 */
#include "net/replies/EventExchangeEP.h"

#include "player/records/FieldReader.h"

namespace VL::API {

EventExchangeEP::EventExchangeEP(const Json& context) { VL_READ_FIELDS(context, items); }

}  // namespace VL::API
