/*
 * Turns the reply into one entry per table row, with the characters split by rarity. The reply
 * keys rarities by the strings "3", "4" and "5", which cannot be member names, so they are read by
 * explicit key.
 */
#include "net/replies/EventGachaRate.h"

#include "player/records/FieldReader.h"

namespace VL::API {

EventGachaRate::RarityRate::RarityRate(const Json& context) {
  const FieldReader read(context);
  read("3", rare3);
  read("4", rare4);
  read("5", rare5);
}

EventGachaRate::CharacterRate::CharacterRate(const Json& context) {
  VL_READ_FIELDS(context, character_id, character_name, pick_up, rate);
}

EventGachaRate::Table::Table(const Json& context) {
  VL_READ_FIELDS(context, gacha_id, total_character_cnt);
  const FieldReader read(context);
  // Stays unset when the reply has no map here, which is not the same as rates of 0.
  if (const JsonMap rates = read.Map("rarity_rate")) rarity_rate.emplace(*rates);
  const JsonMap byRarity = read.Map("character_rate");
  const FieldReader readRarity(*byRarity);
  readRarity.Maps("3", character_rate3);
  readRarity.Maps("4", character_rate4);
  readRarity.Maps("5", character_rate5);
}

EventGachaRate::EventGachaRate(const Json& context) { FieldReader(context).Required("table", table); }

}  // namespace VL::API
