#include "net/replies/EventGachaRate.h"

#include "net/replies/ReplyReader.h"

namespace VL::API {

EventGachaRate::RarityRate::RarityRate(const Json& context) {
  const ReplyReader read(context);
  read("3", rare3);
  read("4", rare4);
  read("5", rare5);
}

EventGachaRate::CharacterRate::CharacterRate(const Json& context) {
  const ReplyReader read(context);
  read("character_id", character_id);
  read("character_name", character_name);
  read("pick_up", pick_up);
  read("rate", rate);
}

EventGachaRate::Table::Table(const Json& context) {
  const ReplyReader read(context);
  read("gacha_id", gacha_id);
  read("total_character_cnt", total_character_cnt);
  if (const JsonMap rates = read.Map("rarity_rate")) rarity_rate.emplace(*rates);

  const JsonMap byRarity = read.Map("character_rate");
  const ReplyReader readRarity(*byRarity);
  readRarity.Maps("3", character_rate3);
  readRarity.Maps("4", character_rate4);
  readRarity.Maps("5", character_rate5);
}

EventGachaRate::EventGachaRate(const Json& context) {
  const ReplyReader read(context);
  read.Required("table", table);
}

}  // namespace VL::API
