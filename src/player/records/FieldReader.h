#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/DictionaryExtension.h"

namespace VL {

/// Fills a record's fields from a reply's map, each by the reader that its type calls for. Given anything but a map, it
/// leaves them as they are. A map that is malformed throws `ReadError`.
class FieldReader {
 public:
  explicit FieldReader(const Json& context) : _context(context) {}

  template <class T>
  const FieldReader& operator()(std::string_view key, T& field) const {
    if (_context.is_object()) Read(key, field);
    return *this;
  }

  /// Without the key, the field keeps its value.
  template <class T>
  void IfPresent(std::string_view key, T& field) const {
    if (!IsEmpty(_context, key)) Read(key, field);
  }

  template <class T>
  void Required(std::string_view key, T& field) const {
    Require(key);
    (*this)(key, field);
  }

  template <class T>
  void Required(std::string_view key, std::vector<T>& list) const {
    if (_context.is_object() && !List(key)) Reject(key, "is no list");
    Read(key, list);
  }

  /// A list of records whose elements must be maps, or convert to maps.
  template <class T>
  void Maps(std::string_view key, std::vector<T>& list) const {
    for (const Json& element : List(key)) list.emplace_back(*GetOf<JsonMap>(element));
  }

  /// A number that is true when it is exactly 1.
  void Flag(std::string_view key, bool& field) const { field = SafeLoad<int>(_context, key) == 1; }
  void NonZero(std::string_view key, bool& field) const { field = SafeLoad<int>(_context, key) != 0; }

  void Require(std::string_view key) const;
  JsonList List(std::string_view key) const { return SafeLoad<JsonList>(_context, key); }
  JsonMap Map(std::string_view key) const { return SafeLoad<JsonMap>(_context, key); }
  [[noreturn]] static void Reject(std::string_view key, std::string_view complaint);

 private:
  /// A number, a boolean, a text, or a record within this one.
  template <class T>
  void Read(std::string_view key, T& field) const {
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
      field = SafeLoad<T>(_context, key);
    } else if (const Json* value = FindValue(_context, key)) {
      field = T(*value);
    }
  }

  /// A missing date is the greatest one.
  void Read(std::string_view key, DateTime& field) const { field = GetDateTime(_context, key); }

  template <class T>
  void Read(std::string_view key, std::optional<T>& field) const {
    if (!IsEmpty(_context, key)) Read(key, field.emplace());
  }

  /// Records, or whole numbers.
  template <class T>
  void Read(std::string_view key, std::vector<T>& list) const {
    for (const Json& element : List(key)) {
      if (std::is_integral_v<T> && !element.is_number_integer()) Reject(key, "holds what is no whole number");
      list.emplace_back(element);
    }
  }

  const Json& _context;
};

}  // namespace VL

#define VL_READ_FIELD(field) (#field, field)

/// Reads the listed members, each under its own name.
#define VL_READ_FIELDS(context, ...) FieldReader{context} NLOHMANN_JSON_PASTE(VL_READ_FIELD, __VA_ARGS__)
