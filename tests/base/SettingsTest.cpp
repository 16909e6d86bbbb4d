/*
 * Checks that settings are refused at loading, with the offending name in the message.
 * SoundSettings supplies a set that passes, and each case spoils exactly one entry, so an
 * exception can only come from that entry.
 */
#include <gmock/gmock.h>

#include "base/Settings.h"

namespace VL {
namespace {

Json SoundSettings() {
  Json json{{"serverRel", "api.example.com"}, {"bodyIv", std::string(16, 'v')}};
  for (const char* base : {"masterRel", "dataRel", "imageRel"}) json[base] = "https://files.example.com/";
  for (const char* key : {"bodyKey", "stringKey", "stringIv", "bannerKey", "bannerIv"})
    json[key] = std::string(32, 'k');
  return json;
}

TEST(Settings, NamesTheValueThatTheGameCouldNotRunWith) {
  EXPECT_NO_THROW(Settings::FromJson(SoundSettings()));

  // The server is a bare host, while base addresses need a closing slash. The port must be a text
  // holding a number in range, so even the number 8080 is refused, and so is an unknown name.
  const std::pair<const char*, Json> spoiled[] = {
      {"serverRel", ""}, {"serverRel", "https://api.example.com"}, {"urlPort", "http"}, {"urlPort", "70000"},
      {"urlPort", 8080}, {"dataRel", "https://files.example.com"}, {"imageRel", ""},    {"bodyKey", "short"},
      {"bannerIv", ""},  {"bodyIv", std::string(32, 'v')},         {"colour", "blue"},
  };
  for (const auto& [name, value] : spoiled) {
    Json json = SoundSettings();
    json[name] = value;
    EXPECT_THAT([&] { Settings::FromJson(json); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(name)));
  }
}

}  // namespace
}  // namespace VL
