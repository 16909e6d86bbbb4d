#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/DateTime.h"
#include "base/Json.h"

// The one way of reading a typed value out of a reply:
//
//   int gold = SafeLoad<int>(reply, "gold");
//   for (const Json& row : SafeLoad<JsonList>(reply, "list")) ...
//   if (JsonMap status = SafeLoad<JsonMap>(reply, "user_status")) ...
//
// The targets are bool, std::uint8_t, int, std::int64_t, float, std::string ("" for none), std::optional<std::string>,
// JsonMap, JsonList, std::vector<int> and Json (any value). A missing key or a null gives the target's default. Numbers
// convert to the wanted width, and are read from texts too; any other mismatch throws `ReadError`.
namespace VL {

class ReadError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A map or a list inside a reply, or none. It does not copy, so it must not outlive the reply.
template <Json::value_t KIND>
class JsonView {
 public:
  JsonView() = default;
  explicit JsonView(const Json& value) : _value(&value) {}
  explicit JsonView(std::shared_ptr<const Json> reread) : _value(reread.get()), _reread(std::move(reread)) {}

  explicit operator bool() const { return _value != nullptr; }
  // None reads as null, which has no keys and no elements.
  const Json& operator*() const {
    static const Json NONE;
    return _value ? *_value : NONE;
  }
  const Json* operator->() const { return &**this; }
  Json::const_iterator begin() const { return (**this).begin(); }
  Json::const_iterator end() const { return (**this).end(); }
  std::size_t size() const { return (**this).size(); }

 private:
  const Json* _value = nullptr;
  std::shared_ptr<const Json> _reread;
};
using JsonMap = JsonView<Json::value_t::object>;
using JsonList = JsonView<Json::value_t::array>;

inline namespace ObjectExtension {

// Converts a bare value, such as an element of a list.
template <class T>
T GetOf(const Json& value);
// The whole part of a number, or of a number written as a text; 0 for null.
int DynamoToInt(const Json& value);

}  // namespace ObjectExtension

inline namespace DictionaryExtension {

// The value under the key, or null when there is none or `map` is no map.
const Json* FindValue(const Json& map, std::string_view key);
// Whether the key is missing or its value is null.
bool IsEmpty(const Json& map, std::string_view key);

template <class T>
T SafeLoad(const Json& map, std::string_view key);
// As `SafeLoad`, but a null value is worth a warning.
template <class T>
T GetObject(const Json& map, std::string_view key);

// The greatest date when the key is missing, so that a missing end never passes.
DateTime GetDateTime(const Json& map, std::string_view key);
std::optional<DateTime> GetDateTimeNull(const Json& map, std::string_view key);
int DynamoToInt(const Json& map, std::string_view key);

}  // namespace DictionaryExtension
}  // namespace VL
