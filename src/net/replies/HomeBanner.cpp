#include "net/replies/HomeBanner.h"

#include "net/replies/ReplyReader.h"

namespace VL {

HomeBanner::HomeBanner(const Json& context) {
  const ReplyReader read(context);
  read("id", id);
  read("priority", priority);
  read("image", image);
  read("active_condition", active_condition);
  read("destination", destination);
  read("destination_detail", destination_detail);
  read("begin_at", begin_at);
  read("end_at", end_at);
  read("created_at", created_at);
}

}  // namespace VL
