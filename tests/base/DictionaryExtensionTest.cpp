/*
 * Defines how loosely typed JSON values become C++ values: what is converted, what quietly becomes
 * a default and what throws ReadError. Read sends a single value through SafeLoad, and the later
 * tests call the other readers on small maps. The line between an empty result and an exception is
 * the main thing to preserve.
 */
#include "base/DictionaryExtension.h"

#include <gtest/gtest.h>

#include "base/Log.h"

namespace VL {
namespace {

// Wraps the value in an object under one key, because SafeLoad reads from a map.
template <class T>
T Read(const char* json) {
  return SafeLoad<T>(Json{{"key", Json::parse(json)}}, "key");
}

TEST(DictionaryExtension, NumbersConvertAndRoundHalvesToEven) {
  // A half goes to the even neighbour, so 12.5 gives 12 and 13.5 gives 14. Numbers in text may
  // carry blanks, a sign and thousands separators, and text that is no number gives 0.
  const std::pair<const char*, int> cases[] = {{"12.5", 12}, {"13.5", 14},    {R"("12.7")", 13},      {"true", 1},
                                               {"null", 0},  {R"("abc")", 0}, {R"(" +1,200 ")", 1200}};
  for (const auto& [json, number] : cases) EXPECT_EQ(Read<int>(json), number) << json;
  // This is 2^53 + 1, which a detour through double would change.
  EXPECT_EQ(Read<std::int64_t>("9007199254740993"), 9007199254740993);
}

TEST(DictionaryExtension, ValuesThatDoNotFitFail) {
  for (const char* json : {"2147483648", "1e30", "[1]", "{}"}) EXPECT_THROW(Read<int>(json), ReadError) << json;
  EXPECT_THROW(Read<std::uint8_t>("300"), ReadError);
  EXPECT_THROW(Read<bool>("1"), ReadError);
  EXPECT_THROW(Read<bool>(R"("yes")"), ReadError);
  EXPECT_THROW(Read<std::string>("5"), ReadError);
  // A text that holds an array throws, while a bare array only gives an empty result.
  EXPECT_THROW(Read<JsonMap>(R"("[1]")"), ReadError);
}

TEST(DictionaryExtension, TextsAreReadAgainAsJson) {
  EXPECT_TRUE(Read<bool>(R"("true")"));
  EXPECT_EQ(SafeLoad<int>(*Read<JsonMap>(R"("{\"a\":3}")"), "a"), 3);
  EXPECT_FALSE(Read<JsonMap>(R"("abc")"));
  EXPECT_FALSE(Read<JsonMap>("[1]"));
  EXPECT_FALSE(Read<std::optional<std::string>>("true"));
}

TEST(DictionaryExtension, OnlyGetObjectWarnsOfNull) {
  std::vector<std::string> lines;
  const Logger logger([&](LogLevel, const std::string& line) { lines.push_back(line); });
  const Json map{{"name", nullptr}};
  // Of the three reads only the last may log: SafeLoad accepts null silently, and a key that is
  // absent is not a null value.
  SafeLoad<int>(map, "name");
  GetObject<int>(map, "other");
  GetObject<int>(map, "name");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].ends_with(": [name] value is null."));
}

TEST(DictionaryExtension, DatesAndCutNumbers) {
  const Json map{{"at", "2026/1/31 9:05"}, {"bad", "soon"}, {"cut", "-3.7"}};
  EXPECT_EQ(GetDateTime(map, "at"), DateTime(2026, 1, 31, 9, 5));
  // A missing date means no end for GetDateTime and an empty result for GetDateTimeNull; a text
  // that is no date throws.
  EXPECT_EQ(GetDateTime(map, "missing"), DateTime::MaxValue());
  EXPECT_FALSE(GetDateTimeNull(map, "missing"));
  EXPECT_THROW(GetDateTime(map, "bad"), ReadError);
  // Cuts toward zero, where rounding would give -4.
  EXPECT_EQ(DynamoToInt(map, "cut"), -3);
  EXPECT_THROW(DynamoToInt(map, "bad"), ReadError);
}

}  // namespace
}  // namespace VL
