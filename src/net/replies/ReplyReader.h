#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/DictionaryExtension.h"

namespace VL {

/// Fills the fields of a reply record, each by its type: `read("name", name)`. A record that is built from anything but
/// a map keeps its defaults. A reply that is malformed throws.
class ReplyReader {
 public:
  explicit ReplyReader(const Json& context) : _context(context) {}

  /// A number, a boolean, a text, or a record within this one.
  template <class T>
  void operator()(std::string_view key, T& field) const {
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
      field = SafeLoad<T>(_context, key);
    } else if (const Json* value = FindValue(_context, key)) {
      field = T(*value);
    }
  }
  template <class T>
  void operator()(std::string_view key, std::optional<T>& field) const {
    if (!IsEmpty(_context, key)) (*this)(key, field.emplace());
  }
  /// Records, or whole numbers.
  template <class T>
  void operator()(std::string_view key, std::vector<T>& list) const {
    for (const Json& element : List(key)) {
      if (std::is_integral_v<T> && !element.is_number_integer()) Reject(key, "holds what is no whole number");
      list.emplace_back(element);
    }
  }
  /// A missing date is the greatest one.
  void operator()(std::string_view key, DateTime& field) const;

  /// Without the key, the field keeps its value.
  template <class T>
  void IfPresent(std::string_view key, T& field) const {
    if (!IsEmpty(_context, key)) (*this)(key, field);
  }
  template <class T>
  void Required(std::string_view key, T& field) const {
    Require(key);
    (*this)(key, field);
  }
  template <class T>
  void Required(std::string_view key, std::vector<T>& list) const {
    if (_context.is_object() && !List(key)) Reject(key, "is no list");
    (*this)(key, list);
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
  const Json& _context;
};

}  // namespace VL
