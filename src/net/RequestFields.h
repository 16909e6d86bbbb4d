#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace VL::API {

/// Ids or amounts; they travel as comma-separated decimal text.
using Ids = std::vector<int>;

/// One field of a request. A field without a value is left out of the form; an empty text or list is sent empty.
struct Field {
  Field(std::string fieldName, std::string text);
  Field(std::string fieldName, int number);
  Field(std::string fieldName, const Ids& numbers);
  template <class T>
  Field(const std::string& fieldName, const std::optional<T>& optional) : name(fieldName) {
    if (optional) value = Field(fieldName, *optional).value;
  }

  std::string name;
  std::optional<std::string> value;
};

using Fields = std::vector<Field>;

/// The ids of the first, second and third row of `m_gvg_entry`, each only when that time is chosen.
using EntryTimes = std::array<std::optional<int>, 3>;

// The requests of which a caller sends only some fields: SendUserEditApi({.title_id = 3}).

struct UserEdit {
  std::optional<std::string> name{};
  std::optional<int> title_id{};
  std::optional<std::string> comment{};
  std::optional<int> character_id{}, term_of_service{}, age_type{};
};

struct GuildEdit {
  std::optional<std::string> name{};
  std::optional<int> title_id{};
  std::optional<std::string> comment{};
  std::optional<int> mood{}, experience{}, role{}, auto_join{};
};

struct UserSearch {
  EntryTimes entries{};
  std::optional<int> activity{}, style{}, role{};
  std::optional<std::string> user_name{};
  int page = 1;
};

struct GuildSearch {
  std::optional<std::string> guild_name{};
  EntryTimes entries{};
  std::optional<int> mood{}, experience{}, role{}, auto_join{};
  int page = 1;
};

}  // namespace VL::API
