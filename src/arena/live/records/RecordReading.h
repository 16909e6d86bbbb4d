#pragma once

#include <optional>

#include "base/DictionaryExtension.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Strings.h"

namespace VL::Events {

// The arena's server is not ours, and one value of the wrong kind must not cost the rest of its event: such a value
// reads as a missing one would, and is logged.
inline void Unreadable(std::string_view key, const ReadError& error) {
  LogWarning("arena", std::string(key) + ": " + error.what());
}

/// `SafeLoad`, with a value of the wrong kind read as the target's default.
template <class T>
T Read(const Json& map, std::string_view key) {
  try {
    return SafeLoad<T>(map, key);
  } catch (const ReadError& error) {
    Unreadable(key, error);
    return T{};
  }
}

/// `GetDateTime`: the greatest date for a missing or unreadable instant, so that it never passes.
inline DateTime ReadDate(const Json& map, std::string_view key) {
  try {
    return GetDateTime(map, key);
  } catch (const ReadError& error) {
    Unreadable(key, error);
    return DateTime::MaxValue();
  }
}

inline std::optional<DateTime> ReadDateNull(const Json& map, std::string_view key) {
  try {
    return GetDateTimeNull(map, key);
  } catch (const ReadError& error) {
    Unreadable(key, error);
    return std::nullopt;
  }
}

/// The integers of a list, without the elements that are not one.
inline std::vector<int> ReadInts(const Json& map, std::string_view key) {
  std::vector<int> values;
  for (const Json& element : Read<JsonList>(map, key)) {
    try {
      values.push_back(GetOf<int>(element));
    } catch (const ReadError& error) {
      Unreadable(key, error);
    }
  }
  return values;
}

/// The arena server nests maps, and sometimes sends one as a text of JSON. Calls `read` for each element of the list
/// under the key that is a map, or a text holding one, in list order.
template <class Use>
void ForEachMap(const Json& map, std::string_view key, Use read) {
  for (const Json& element : Read<JsonList>(map, key)) {
    if (element.is_object()) {
      read(element);
    } else if (element.is_string()) {
      const Json parsed = Json::parse(element.get<std::string>(), nullptr, false);
      if (parsed.is_object()) read(parsed);
    }
  }
}

/// The map under the key, or none.
inline const Json* MapOf(const Json& map, std::string_view key) {
  const Json* value = FindValue(map, key);
  return value && value->is_object() ? value : nullptr;
}

/// Replaces `field` only when the key is there and its value can be read.
template <class T>
void ReadIfPresent(const Json& map, std::string_view key, T& field) {
  if (IsEmpty(map, key)) return;
  try {
    if constexpr (std::is_same_v<T, DateTime>) {
      field = GetDateTime(map, key);
    } else {
      field = SafeLoad<T>(map, key);
    }
  } catch (const ReadError& error) {
    Unreadable(key, error);
  }
}

/// A decimal integer key of a JSON object, or none.
inline std::optional<int> IdOf(const std::string& key) { return Strings::TryParseInt(key); }

}  // namespace VL::Events
