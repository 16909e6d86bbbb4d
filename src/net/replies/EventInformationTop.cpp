#include "net/replies/EventInformationTop.h"

#include "net/replies/ReplyReader.h"

namespace VL::API {

EventInformationTop::InformationBanner::InformationBanner(const Json& context) {
  const ReplyReader read(context);
  read("begin_at", begin_at);
  read("sort", sort);
  read("image_path", image_path);
  read("destination", destination);
}

EventInformationTop::Information::Information(const Json& context) {
  const ReplyReader read(context);
  read("id", id);
  read("type", type);
  read("category", category);
  read("title", title);
  read("text", text);
  read("begin_at", begin_at);
  read("sort", sort);
  read("is_read", is_read);
}

EventInformationTop::Feed::Feed(const Json& context) {
  const ReplyReader read(context);
  read("message", message);
  read("id", id);
  read("created_at", created_at);
}

EventInformationTop::EventInformationTop(const Json& context) {
  const ReplyReader read(context);
  read.Required("information_banners", information_banners);
  read.Required("information_list", information_list);
  read.Required("feeds", feeds);
}

}  // namespace VL::API
