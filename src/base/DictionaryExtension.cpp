/*
 * Reads typed values out of loosely typed JSON. SafeLoad and GetObject look up a key with
 * FindValue, GetOf takes a bare value; all three turn null into T() and pass the rest to the
 * Convert overload chosen by a std::type_identity tag. Convert tolerates numbers, lists and
 * objects written as text, and throws ReadError for values it cannot accept.
 */
#include "base/DictionaryExtension.h"

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "base/Log.h"
#include "base/Strings.h"

namespace VL {
namespace {

using OptionalText = std::optional<std::string>;

[[noreturn]] void FailAs(const Json& value, std::string_view wanted) {
  throw ReadError(fmt::format("cannot read a value of type {} as {}", value.type_name(), wanted));
}

// A value of the wrong kind gets a second chance through its text form. Only texts and numbers have one that is JSON.
Json Reread(const Json& value) {
  // Text that is not JSON yields null instead of an exception, and the callers decide whether null
  // is an error.
  if (value.is_number()) return value;
  if (!value.is_string()) return nullptr;
  Json parsed = Json::parse(value.get_ref<const std::string&>(), nullptr, false);
  if (parsed.is_discarded()) return nullptr;
  return parsed;
}

template <class Number, class Whole>
Number FromWhole(Whole whole) {
  if constexpr (std::is_integral_v<Number>) {
    // in_range compares true values across signed and unsigned types, so 300 or -1 for a
    // std::uint8_t throws instead of wrapping.
    if (!std::in_range<Number>(whole)) throw ReadError(fmt::format("{} is out of range", whole));
  }
  return static_cast<Number>(whole);
}

template <class Number>
Number FromFraction(double fraction) {
  if constexpr (std::is_integral_v<Number>) {
    const double rounded = std::nearbyint(fraction);  // halves go to the even neighbour
    // Outside this range the cast to std::int64_t is undefined; the negated form also catches NaN.
    // 2^63 itself is excluded, as the largest value is 2^63 - 1.
    if (!(rounded >= -0x1p63 && rounded < 0x1p63)) throw ReadError(fmt::format("{} is out of range", fraction));
    return FromWhole<Number>(static_cast<std::int64_t>(rounded));
  } else {
    return static_cast<Number>(fraction);
  }
}

// Only the log line for an unreadable number depends on this.
enum class Source { KEYED, BARE };

template <class Number>
  requires std::is_arithmetic_v<Number>
Number Convert(const Json& value, Source source, std::type_identity<Number>) {
  // is_number_integer() is also true for unsigned values, so this test comes first to keep values
  // from 2^63 up intact.
  if (value.is_number_unsigned()) return FromWhole<Number>(value.get_ref<const std::uint64_t&>());
  if (value.is_number_integer()) return FromWhole<Number>(value.get_ref<const std::int64_t&>());
  if (value.is_number_float()) return FromFraction<Number>(value.get<double>());
  if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
  if (!value.is_string()) FailAs(value, "a number");
  const auto& text = value.get_ref<const std::string&>();
  // The text "12.6" becomes 13 for a whole type. A text that is no number is logged and read as 0.
  if (const std::optional<double> parsed = Strings::TryParseDouble(text)) return FromFraction<Number>(*parsed);
  LogError(source == Source::BARE ? "GetOf(parse error)" : text + "string TryParse failed.");
  return 0;
}

// bool is arithmetic too, but overload resolution prefers this plain function to the template. The
// text "true" is accepted; numbers throw.
bool Convert(const Json& value, Source, std::type_identity<bool>) {
  if (value.is_boolean()) return value.get<bool>();
  const Json reread = Reread(value);
  if (!reread.is_boolean()) FailAs(value, "a boolean");
  return reread.get<bool>();
}

OptionalText Convert(const Json& value, Source, std::type_identity<OptionalText>) {
  if (value.is_string()) return value.get_ref<const std::string&>();
  // Numbers throw, while booleans, lists and objects count as no text.
  if (value.is_number()) FailAs(value, "a text");
  return std::nullopt;
}

std::string Convert(const Json& value, Source source, std::type_identity<std::string>) {
  return Convert(value, source, std::type_identity<OptionalText>()).value_or("");
}

template <Json::value_t KIND>
JsonView<KIND> Convert(const Json& value, Source, std::type_identity<JsonView<KIND>>) {
  if (value.type() == KIND) return JsonView<KIND>(value);
  // The reparsed JSON has no other owner, so the view receives it in a shared pointer. Text that
  // is not JSON gives a default view; JSON of another kind throws.
  auto reread = std::make_shared<const Json>(Reread(value));
  if (reread->is_null()) return {};
  if (reread->type() != KIND) FailAs(value, Json(KIND).type_name());
  return JsonView<KIND>(std::move(reread));
}

std::vector<int> Convert(const Json& value, Source, std::type_identity<std::vector<int>>) {
  std::vector<int> numbers;
  for (const Json& element : GetOf<JsonList>(value)) numbers.push_back(GetOf<int>(element));
  return numbers;
}

Json Convert(const Json& value, Source, std::type_identity<Json>) { return value; }

}  // namespace

inline namespace ObjectExtension {

template <class T>
T GetOf(const Json& value) {
  if (!value.is_null()) return Convert(value, Source::BARE, std::type_identity<T>());
  LogWarning("GetOf(null)");
  return T();
}

int DynamoToInt(const Json& value) {
  if (value.is_null()) return 0;
  if (value.is_structured()) FailAs(value, "a whole number");
  const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
  // Cutting at the point turns 3.9 into 3, where GetOf<int> rounds to 4.
  const std::optional<int> whole = Strings::TryParseInt(text.substr(0, text.find('.')));
  if (!whole) FailAs(value, "a whole number");
  return *whole;
}

}  // namespace ObjectExtension

inline namespace DictionaryExtension {

const Json* FindValue(const Json& map, std::string_view key) {
  if (!map.is_object()) return nullptr;
  for (const auto& [name, value] : map.get_ref<const Json::object_t&>()) {
    if (name == key) return &value;
  }
  return nullptr;
}

bool IsEmpty(const Json& map, std::string_view key) {
  const Json* value = FindValue(map, key);
  return !value || value->is_null();
}

template <class T>
T SafeLoad(const Json& map, std::string_view key) {
  const Json* value = FindValue(map, key);
  if (!value || value->is_null()) return T();
  return Convert(*value, Source::KEYED, std::type_identity<T>());
}

// Differs from SafeLoad only in logging a key that is present but null; a missing key stays
// silent.
template <class T>
T GetObject(const Json& map, std::string_view key) {
  const Json* value = FindValue(map, key);
  if (value && value->is_null()) LogWarning(fmt::format("[{}] value is null.", key));
  return SafeLoad<T>(map, key);
}

// A missing or null date becomes the latest possible one, so it sorts after real dates.
DateTime GetDateTime(const Json& map, std::string_view key) {
  return GetDateTimeNull(map, key).value_or(DateTime::MaxValue());
}

std::optional<DateTime> GetDateTimeNull(const Json& map, std::string_view key) {
  const OptionalText text = GetObject<OptionalText>(map, key);
  if (!text) return std::nullopt;
  if (const std::optional<DateTime> date = DateTime::TryParse(*text)) return date;
  // The empty text ends here too, as it is not a date.
  throw ReadError(fmt::format("\"{}\" is not a date", key));
}

int DynamoToInt(const Json& map, std::string_view key) {
  const Json* value = FindValue(map, key);
  return value ? ObjectExtension::DynamoToInt(*value) : 0;
}

}  // namespace DictionaryExtension

// The templates are defined in a source file, so other files can link only against the types
// instantiated below. A new type needs a line here and a Convert that accepts it.
#define VL_READABLE(T)                                                        \
  template T ObjectExtension::GetOf<T>(const Json&);                          \
  template T DictionaryExtension::SafeLoad<T>(const Json&, std::string_view); \
  template T DictionaryExtension::GetObject<T>(const Json&, std::string_view);
VL_READABLE(bool)
VL_READABLE(std::uint8_t)
VL_READABLE(int)
VL_READABLE(std::int64_t)
VL_READABLE(float)
VL_READABLE(std::string)
VL_READABLE(OptionalText)
VL_READABLE(JsonMap)
VL_READABLE(JsonList)
VL_READABLE(std::vector<int>)
VL_READABLE(Json)

}  // namespace VL
