#include "net/replies/EventGachaTop.h"

#include "base/Strings.h"
#include "net/replies/ReplyReader.h"

namespace VL::API {
namespace {

constexpr int TICKET_GACHA = 3;

const EventGachaTop::Gachas* FindStoneGacha(const EventGachaTop::Tabs& tab, int drawNum) {
  for (const auto& gacha : tab.gachas) {
    if (gacha.draw_num == drawNum && gacha.gacha_type != TICKET_GACHA) return &gacha;
  }
  return nullptr;
}

}  // namespace

EventGachaTop::Features::Features(const Json& context) {
  const ReplyReader read(context);
  read("sort", sort);
  read("character_id", character_id);
  read("image_path", image_path);
}

EventGachaTop::Gachas::Gachas(const Json& context) {
  const ReplyReader read(context);
  read("id", id);
  read("gacha_category", gacha_category);
  read("gacha_type", gacha_type);
  read("name", name);
  read("description", description);
  read("draw_num", draw_num);
  read("resource_id", resource_id);
  read("price", price);
  read("execution_count", execution_count);
  read("rest_execution_count", rest_execution_count);
  read("discount_type", discount_type);
  read.Maps("gacha_bonuses", gacha_bonuses);
  if (discount_type == 0) return;
  read("discount_begin_at", discount_begin_at);
  read("discount_end_at", discount_end_at);
}

EventGachaTop::Tabs::Tabs(const Json& context) {
  const ReplyReader read(context);
  read("tab_id", tab_id);
  read("sort", sort);
  read("main_image_path", main_image_path);
  read("image_path", image_path);
  read.Maps("features", features);
  read.Maps("gachas", gachas);
}

EventGachaTop::EventGachaTop(const Json& context) {
  const ReplyReader read(context);
  read.Required("tabs", tabs);
  if (!context.contains("character_ids")) return;
  read.Require("character_ids");
  character_ids.emplace();
  for (const Json& id : read.List("character_ids"))
    character_ids->push_back(Strings::ParseInt(id.is_string() ? id.get<std::string>() : id.dump()));
}

std::vector<const EventGachaTop::Gachas*> EventGachaTop::Tabs::GetTicketGacha() const {
  std::vector<const Gachas*> tickets;
  for (const Gachas& gacha : gachas) {
    if (gacha.gacha_type == TICKET_GACHA) tickets.push_back(&gacha);
  }
  return tickets;
}

const EventGachaTop::Gachas* EventGachaTop::Tabs::GetOneGacha() const { return FindStoneGacha(*this, 1); }

const EventGachaTop::Gachas* EventGachaTop::Tabs::GetTenGacha() const { return FindStoneGacha(*this, 10); }

}  // namespace VL::API
