#include <algorithm>

#include "base/DictionaryExtension.h"
#include "sandbox/server/Rewards.h"
#include "sandbox/server/Routes.h"

namespace VL::Sandbox {
namespace {

Json OpenBanners(const Call& call, const std::string& table) {
  Json banners = Json::array();
  for (Json banner : call.master.Rows(table)) {
    if (!call.IsOpen(banner)) continue;
    for (const char* date : {"begin_at", "end_at"}) {
      if (SafeLoad<std::string>(banner, date).empty()) banner.erase(date);
    }
    banners.push_back(std::move(banner));
  }
  return banners;
}

void Index(Call& call) {
  call.reply["banner_pickup"] = OpenBanners(call, "m_banner_pickup");
  call.reply["banner_extra"] = OpenBanners(call, "m_banner_extra");
  call.reply["is_first"] = std::exchange(call.account["has_visited_home"], true) != true;
  if (const Json& arena = std::as_const(call.account)["arena"]; arena.is_object()) call.reply.update(arena);
}

const Routes ROUTES = {{"/home/index", Index}};

}  // namespace
}  // namespace VL::Sandbox
