#pragma once

#include <optional>

#include "base/DateTime.h"
#include "base/Json.h"
#include "base/OrderedMap.h"

// The JSON form of records that the client saves for itself, such as a quest or a battle to resume.

namespace VL::StoredForm {

/// Throws when the JSON holds a number with a point or an exponent beyond the range of a 32-bit integer. Every count,
/// id and amount of a stored record is such an integer and every rate a small float, and turning a larger number into
/// one is undefined, so a file that holds one is damaged.
void RefuseUnholdableNumbers(const Json& json);

}  // namespace VL::StoredForm

/// Defines `to_json` and `from_json` for the listed members. Reading throws if one is missing or of another type, or
/// if the record holds a number that none of its fields could hold.
#define VL_STORED_FORM(Type, ...)                                                                   \
  void to_json(Json& json, const Type& record) { NLOHMANN_JSON_PASTE(VL_STORE_FIELD, __VA_ARGS__) } \
  void from_json(const Json& json, Type& record) {                                                  \
    VL::StoredForm::RefuseUnholdableNumbers(json);                                                  \
    NLOHMANN_JSON_PASTE(VL_RESTORE_FIELD, __VA_ARGS__)                                              \
  }

#define VL_STORE_FIELD(field) json[#field] = record.field;
#define VL_RESTORE_FIELD(field) json.at(#field).get_to(record.field);

namespace nlohmann {

template <class T>
struct adl_serializer<std::optional<T>> {
  static void to_json(VL::Json& json, const std::optional<T>& value) { json = value ? VL::Json(*value) : VL::Json(); }
  static void from_json(const VL::Json& json, std::optional<T>& value) {
    value = json.is_null() ? std::nullopt : std::optional(json.get<T>());
  }
};

/// A list of pairs, which keeps both the order and the type of the keys.
template <class Key, class Value>
struct adl_serializer<VL::OrderedMap<Key, Value>> {
  static void to_json(VL::Json& json, const VL::OrderedMap<Key, Value>& map) {
    json = VL::Json::array();
    for (const auto& [key, value] : map) json.push_back(VL::Json::array({key, value}));
  }
  static void from_json(const VL::Json& json, VL::OrderedMap<Key, Value>& map) {
    map.clear();
    for (const VL::Json& entry : json) entry.at(1).get_to(map[entry.at(0).get<Key>()]);
  }
};

template <>
struct adl_serializer<VL::DateTime> {
  static void to_json(VL::Json& json, VL::DateTime time) { json = time.Ticks(); }
  static void from_json(const VL::Json& json, VL::DateTime& time) { time = VL::DateTime(json.get<std::int64_t>()); }
};

}  // namespace nlohmann
