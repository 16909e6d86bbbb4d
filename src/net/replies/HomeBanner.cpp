/*
 * Fills a home screen banner from one map; both banner strips use this constructor through their
 * aliases.
 */
#include "net/replies/HomeBanner.h"

#include "player/records/FieldReader.h"

namespace VL {

HomeBanner::HomeBanner(const Json& context) {
  VL_READ_FIELDS(context, id, priority, image, active_condition, destination, destination_detail, begin_at, end_at,
                 created_at);
}

}  // namespace VL
