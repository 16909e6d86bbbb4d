/*
 * Holds the values that come with a party change as plain integers, each 0 until read.
 */
#pragma once

#include "arena/live/events/EventBase.h"

namespace VL::Events {

/// A member has changed party.
struct EventPartyChangeResult : EventBase {
  EventPartyChangeResult() = default;
  explicit EventPartyChangeResult(const SocketIOClient::Message& e);

  int guild_id = 0;
  int max_hp = 0;
  int attack = 0;
  int defense = 0;
  int magic_attack = 0;
  int magic_defense = 0;
  int dynamis_character_id = 0;
  // An int here, though the join answer holds it as a float; `base_amount_st_recovery` differs in
  // the same way.
  int st = 0;
  int max_st = 0;
  int dynamis_gauge = 0;
  int base_amount_st_recovery = 0;
  int max_dynamis_gauge = 0;
};

}  // namespace VL::Events
