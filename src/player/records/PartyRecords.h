#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "player/records/Record.h"

namespace VL::API {

struct user_quest_party {
  static constexpr std::string_view NAME = "user_quest_party";

  user_quest_party() = default;
  explicit user_quest_party(const Json& context);
  RowKey Key() const { return {party_id}; }

  int user_id = 0;
  int party_id = 0;
  std::string name;
  std::uint8_t is_select = 0;
};

/// The key is the party, not the slot: members in a reply replace all the members of their party.
struct user_quest_party_member {
  static constexpr std::string_view NAME = "user_quest_party_member";

  user_quest_party_member() = default;
  explicit user_quest_party_member(const Json& context);
  RowKey Key() const { return {party_id}; }

  int user_id = 0;
  int party_id = 0;
  int category = 0;  ///< `PartySlot::MAIN` or `PartySlot::SUB`.
  int slot_no = 0;
  int character_id = 0;
};

struct user_gvg_unit {
  static constexpr std::string_view NAME = "user_gvg_unit";

  user_gvg_unit() = default;
  explicit user_gvg_unit(const Json& context);
  RowKey Key() const { return {unit_id}; }

  int unit_id = 0;
  std::string name;
  int is_select = 0;
  int selected_party_id = 0;
};

/// A row that belongs to one party of an arena unit. Rows in a reply replace all the rows of their party.
struct GvgPartyRow {
  GvgPartyRow() = default;
  explicit GvgPartyRow(const Json& context);
  RowKey Key() const { return {unit_id, party_id}; }

  int user_id = 0;
  int unit_id = 0;
  int party_id = 0;
};

struct user_gvg_party : GvgPartyRow {
  static constexpr std::string_view NAME = "user_gvg_party";

  user_gvg_party() = default;
  explicit user_gvg_party(const Json& context);

  int role = 0;  ///< An `EGvgRole`.
  int dynamis_character_id = 0;
};

struct user_gvg_party_member : GvgPartyRow {
  static constexpr std::string_view NAME = "user_gvg_party_member";

  user_gvg_party_member() = default;
  explicit user_gvg_party_member(const Json& context);

  int slot_no = 0;
  int character_id = 0;
};

/// A skill in a slot of an arena party, with the member who brings it.
struct GvgPartySkill : GvgPartyRow {
  GvgPartySkill() = default;
  explicit GvgPartySkill(const Json& context);

  int slot_no = 0;
  int skill_id = 0;
  int character_id = 0;
};

struct user_gvg_party_active_skill : GvgPartySkill {
  static constexpr std::string_view NAME = "user_gvg_party_active_skill";
  using GvgPartySkill::GvgPartySkill;
};

struct user_gvg_party_passive_skill : GvgPartySkill {
  static constexpr std::string_view NAME = "user_gvg_party_passive_skill";
  using GvgPartySkill::GvgPartySkill;
};

}  // namespace VL::API
