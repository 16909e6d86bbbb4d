#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/DictionaryExtension.h"

namespace VL::API {

/// Reads a record's fields from a reply's map, each by the reader that its type calls for. Given anything but a map,
/// it leaves them as they are.
class FieldReader {
 public:
  explicit FieldReader(const Json& context) : _context(context) {}

  template <class T>
  const FieldReader& operator()(std::string_view key, T& field) const {
    if (_context.is_object()) Read(key, field);
    return *this;
  }

 private:
  template <class T>
  void Read(std::string_view key, T& field) const {
    field = SafeLoad<T>(_context, key);
  }
  void Read(std::string_view key, DateTime& field) const { field = GetDateTime(_context, key); }
  void Read(std::string_view key, std::optional<DateTime>& field) const { field = GetDateTimeNull(_context, key); }
  template <class Record>
  void Read(std::string_view key, std::vector<Record>& field) const {
    for (const Json& element : SafeLoad<JsonList>(_context, key)) field.emplace_back(element);
  }

  const Json& _context;
};

}  // namespace VL::API

#define VL_READ_FIELD(field) (#field, field)

/// Reads the listed members, each under its own name.
#define VL_READ_FIELDS(context, ...) FieldReader{context} NLOHMANN_JSON_PASTE(VL_READ_FIELD, __VA_ARGS__)
