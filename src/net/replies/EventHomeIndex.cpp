#include "net/replies/EventHomeIndex.h"

#include "net/replies/ReplyReader.h"

namespace VL::API {

EventHomeIndex::Badges::Badges(const Json& context) {
  const ReplyReader read(context);
  read("information", information);
  read("present_box", present_box);
  read("bbs", bbs);
}

EventHomeIndex::LoginBonuse::LoginBonuse(const Json& context) {
  const ReplyReader read(context);
  read("login_bonus_id", login_bonus_id);
  read("days_index", days_index);
}

EventHomeIndex::EventHomeIndex(const Json& context) : ArenaSchedule(context) {
  const ReplyReader read(context);
  read("is_matching", is_matching);
  read("banner_pickup", banner_pickup);
  read("banner_extra", m_banner_extra);
  read("badges", badges);
  read("login_bonuses", login_bonuses);
  read("is_first", is_first);
  read("is_first_gvg", is_first_gvg);
}

}  // namespace VL::API
