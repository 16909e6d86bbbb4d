/*
 * Turns master tables into rows of choice buttons. Each Init method gives a group its title,
 * labels, button order, current selection and tap handler, and the last argument sets whether
 * several buttons may be chosen at once.
 */
#include "guild/search/GuildConditionGroups.h"

#include <map>
#include <string>

#include "guild/search/GuildEntrySlots.h"
#include "master/DBManager.h"

namespace VL {

std::vector<int> GuildConditionGroups::Keys(GuildTopUtils::GuildInfoType type) {
  std::vector<int> keys;
  for (const auto& [key, label] : GuildTopUtils::GuildInfoName(type)) keys.push_back(key);
  return keys;
}

std::vector<int> GuildConditionGroups::EntryIDs() {
  std::vector<int> ids;
  for (const StructGvgEntry* row : DBManager::Inst().GetGvgEntry()) ids.push_back(row->id);
  return ids;
}

void GuildConditionGroups::InitEntryTimes(GuildTopUtils::SelectButtonGroup& group, const std::vector<int>& selectIDs,
                                          Action<bool, int, int> tapped) {
  // The tables give each time as a whole date, of which only the time of day means anything to the player.
  std::map<int, std::string> labels;
  // The map sorts by id, so the button order is passed separately through EntryIDs, which keeps
  // the order of the table. Should two rows share an id, emplace keeps the label of the first.
  for (const StructGvgEntry* row : DBManager::Inst().GetGvgEntry())
    labels.emplace(row->id, GuildEntrySlots::TimeLabel(*row));
  group.Init("参加時間", labels, EntryIDs(), selectIDs, std::move(tapped), true);
}

void GuildConditionGroups::InitSingle(GuildTopUtils::SelectButtonGroup& group, GuildTopUtils::GuildInfoType type,
                                      const std::vector<int>& selectIDs, Action<bool, int, int> tapped) {
  // The type needs an entry in TYPE_NAME for its title, besides its own table of values.
  group.Init(GuildTopUtils::TYPE_NAME.at(type), type, Keys(type), selectIDs, std::move(tapped), false);
}

}  // namespace VL
