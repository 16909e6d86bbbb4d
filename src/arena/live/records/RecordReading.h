#pragma once

#include <optional>

#include "base/DictionaryExtension.h"
#include "base/Json.h"
#include "base/Strings.h"

namespace VL::Events {

/// The arena server nests maps, and sometimes sends one as a text of JSON. Calls `read` for each element of the list
/// under the key that is a map, or a text holding one, in list order.
template <class Read>
void ForEachMap(const Json& map, std::string_view key, Read read) {
  for (const Json& element : SafeLoad<JsonList>(map, key)) {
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

/// Replaces `field` only when the key is there.
template <class T>
void ReadIfPresent(const Json& map, std::string_view key, T& field) {
  if (IsEmpty(map, key)) return;
  if constexpr (std::is_same_v<T, DateTime>) {
    field = GetDateTime(map, key);
  } else {
    field = SafeLoad<T>(map, key);
  }
}

/// A decimal integer key of a JSON object, or none.
inline std::optional<int> IdOf(const std::string& key) { return Strings::TryParseInt(key); }

}  // namespace VL::Events
