#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "player/records/Record.h"

namespace VL::API {

struct user_stamp {
  static constexpr std::string_view NAME = "user_stamp";

  user_stamp() = default;
  explicit user_stamp(const Json& context);
  explicit user_stamp(int stampId) : stamp_id(stampId) {}
  RowKey Key() const { return {stamp_id}; }

  int stamp_id = 0;
};

/// The player's own words for one of the guild's fixed phrases.
struct user_phrase {
  static constexpr std::string_view NAME = "user_phrase";

  user_phrase() = default;
  explicit user_phrase(const Json& context);
  user_phrase(int phraseId, std::string text) : phrase_id(phraseId), word(std::move(text)) {}
  RowKey Key() const { return {phrase_id}; }

  int phrase_id = 0;  ///< The phrase's position in `m_guild_phrase`, from 1.
  std::string word;
};

}  // namespace VL::API
