/*
 * Fills the news reply from JSON. The outer constructor asks for three lists, and the elements of
 * each are built by the nested record's own constructor.
 */
#include "net/replies/EventInformationTop.h"

#include "player/records/FieldReader.h"

namespace VL::API {

EventInformationTop::InformationBanner::InformationBanner(const Json& context) {
  VL_READ_FIELDS(context, begin_at, sort, image_path, destination);
}

EventInformationTop::Information::Information(const Json& context) {
  VL_READ_FIELDS(context, id, type, category, title, text, begin_at, sort, is_read);
}

EventInformationTop::Feed::Feed(const Json& context) { VL_READ_FIELDS(context, message, id, created_at); }

EventInformationTop::EventInformationTop(const Json& context) {
  // One reader serves all three lists, which go through Required, unlike the fields of the
  // elements.
  const FieldReader read(context);
  read.Required("information_banners", information_banners);
  read.Required("information_list", information_list);
  read.Required("feeds", feeds);
}

}  // namespace VL::API
