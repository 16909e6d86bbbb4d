/*
 * Reads the gacha page as tabs, each with its features and gachas, and finds a tab's draws by what
 * pays for them. Ticket draws are picked by type alone, stone draws by their size, 1 or 10. The
 * lookups return pointers into the tab's own vector, so they hold only while the tab lives and its
 * gachas are not changed.
 */
#include "net/replies/EventGachaTop.h"

#include "base/Strings.h"
#include "player/records/FieldReader.h"

namespace VL::API {
namespace {

constexpr int TICKET_GACHA = 3;

// Every type but tickets counts as stones, so of two stone draws with the same size the earlier in
// the list wins.
const EventGachaTop::Gachas* FindStoneGacha(const EventGachaTop::Tabs& tab, int drawNum) {
  for (const auto& gacha : tab.gachas) {
    if (gacha.draw_num == drawNum && gacha.gacha_type != TICKET_GACHA) return &gacha;
  }
  return nullptr;
}

}  // namespace

EventGachaTop::Features::Features(const Json& context) { VL_READ_FIELDS(context, sort, character_id, image_path); }

EventGachaTop::Gachas::Gachas(const Json& context) {
  VL_READ_FIELDS(context, id, gacha_category, gacha_type, name, description, draw_num, resource_id, price,
                 execution_count, rest_execution_count, discount_type);
  FieldReader(context).Maps("gacha_bonuses", gacha_bonuses);
  // Without a discount the dates keep their defaults, so check discount_type before using them.
  if (discount_type != 0) VL_READ_FIELDS(context, discount_begin_at, discount_end_at);
}

EventGachaTop::Tabs::Tabs(const Json& context) {
  VL_READ_FIELDS(context, tab_id, sort, main_image_path, image_path);
  const FieldReader read(context);
  read.Maps("features", features);
  read.Maps("gachas", gachas);
}

EventGachaTop::EventGachaTop(const Json& context) {
  const FieldReader read(context);
  read.Required("tabs", tabs);
  if (!context.contains("character_ids")) return;
  read.Require("character_ids");
  character_ids.emplace();
  // Ids may come as strings or as numbers. dump() gives a number's digits, so "12" and 12 both end
  // up as 12.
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
