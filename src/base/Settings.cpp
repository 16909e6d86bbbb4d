/*
 * Reads the operator's settings from JSON, checks them and writes them back. One table ties each
 * JSON name to its member, and reading, the check for missing values and writing all go through
 * it. A second table holds the form that some values must have. `FromJson` first fills the
 * members, then looks for missing ones, then checks the forms, so a missing address is reported as
 * missing and not as malformed.
 */
#include "base/Settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "base/Files.h"
#include "base/Strings.h"

namespace VL {
namespace {

enum Need { OPTIONAL, REQUIRED };

struct Field {
  const char* name;
  std::string Settings::* member;
  Need need = OPTIONAL;
};

// A setting that is not listed here is rejected by `FromJson` as unknown and left out by `ToJson`,
// so a new member of Settings needs its line.
constexpr Field FIELDS[] = {
    {"serverRel", &Settings::serverRel},       {"serverReq", &Settings::serverReq},
    {"startDomain", &Settings::startDomain},   {"urlPort", &Settings::urlPort},
    {"nodeJSPort", &Settings::nodeJSPort},     {"masterRel", &Settings::masterRel, REQUIRED},
    {"dataRel", &Settings::dataRel, REQUIRED}, {"imageRel", &Settings::imageRel, REQUIRED},
    {"masterStg", &Settings::masterStg},       {"dataStg", &Settings::dataStg},
    {"imageStg", &Settings::imageStg},         {"socialUrl", &Settings::socialUrl},
    {"bodyKey", &Settings::bodyKey},           {"bodyIv", &Settings::bodyIv},
    {"stringKey", &Settings::stringKey},       {"stringIv", &Settings::stringIv},
    {"bannerKey", &Settings::bannerKey},       {"bannerIv", &Settings::bannerIv},
    {"adAppKey", &Settings::adAppKey},         {"adAppSalt", &Settings::adAppSalt},
    {"packageId", &Settings::packageId},       {"storePublicKey", &Settings::storePublicKey},
    {"supportMail", &Settings::supportMail},

};

/// What the values of some settings must look like.
struct Form {
  std::vector<std::string_view> names;
  const char* description;
  bool (*fits)(std::string_view value);
};

// Comparing with the number written out again rejects what the parser tolerates: "+80", " 80" and
// "080" all parse to 80 but differ from "80". Text that does not parse counts as 0 and fails the
// range.
bool IsPort(std::string_view value) {
  constexpr int LAST_PORT = 65535;
  const int port = Strings::TryParseInt(value).value_or(0);
  return port > 0 && port <= LAST_PORT && value == std::to_string(port);
}

bool IsFileBase(std::string_view value) {
  return (value.starts_with("http://") || value.starts_with("https://")) && value.ends_with('/');
}

// A form decides for itself whether an empty value passes. Hosts and file bases allow it, while
// the keys and vectors do not: they are not REQUIRED in FIELDS, yet leaving one out fails here on
// its length.
const Form FORMS[] = {
    {{"serverRel", "serverReq", "startDomain"},
     "a host name without scheme, port or path",
     [](std::string_view value) { return value.empty() || Strings::IsBareHost(value); }},
    {{"urlPort", "nodeJSPort"}, "a port number", IsPort},
    {{"masterRel", "dataRel", "imageRel", "masterStg", "dataStg", "imageStg"},
     "an http or https address that ends in \"/\"",
     [](std::string_view value) { return value.empty() || IsFileBase(value); }},
    {{"bodyKey", "stringKey", "stringIv", "bannerKey", "bannerIv"},
     "32 characters long",
     [](std::string_view value) { return value.size() == 32; }},
    {{"bodyIv"}, "16 characters long", [](std::string_view value) { return value.size() == 16; }},
};

void CheckForms(const Settings& settings) {
  for (const Form& form : FORMS) {
    for (const std::string_view name : form.names) {
      // The result of the search is used without a check, so each name in FORMS must also stand in
      // FIELDS.
      if (form.fits(settings.*std::ranges::find(FIELDS, name, &Field::name)->member)) continue;
      throw std::runtime_error(fmt::format("\"{}\" must be {}", name, form.description));
    }
  }
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& file) {
  try {
    const std::optional<std::string> text = Files::Read(file);
    if (!text) throw std::runtime_error("cannot be read");
    // With exceptions turned off, broken JSON gives a discarded value, which `FromJson` reports as
    // "not a JSON object".
    return FromJson(Json::parse(*text, nullptr, false));
  } catch (const std::runtime_error& error) {
    // Puts the file's name in front of whatever went wrong, be it reading, parsing or a bad value.
    throw std::runtime_error(fmt::format("settings file {}: {}", file.string(), error.what()));
  }
}

Settings Settings::FromJson(const Json& json) {
  if (!json.is_object()) throw std::runtime_error("not a JSON object");
  // Members that the JSON does not mention keep their defaults, such as "8080" for `urlPort`. An
  // explicit "" replaces the default and then fails the port check.
  Settings settings;
  for (const auto& [name, value] : json.get_ref<const Json::object_t&>()) {
    const Field* field = std::ranges::find(FIELDS, name, &Field::name);
    if (field == std::end(FIELDS)) throw std::runtime_error(fmt::format("unknown setting \"{}\"", name));
    if (!value.is_string()) throw std::runtime_error(fmt::format("\"{}\" must be a text", name));
    settings.*field->member = value.get<std::string>();
  }
  for (const Field& field : FIELDS) {
    if (field.need == REQUIRED && (settings.*field.member).empty()) {
      throw std::runtime_error(fmt::format("\"{}\" is missing", field.name));
    }
  }
  // Either host will do to start with, so neither is REQUIRED in the table.
  if (settings.serverRel.empty() && settings.startDomain.empty()) throw std::runtime_error("\"serverRel\" is missing");
  CheckForms(settings);
  return settings;
}

Json Settings::ToJson() const {
  Json json = Json::object();
  for (const Field& field : FIELDS) {
    // Empty values are left out. Reading the result back gives the same settings, as long as no
    // port was emptied: its default would return.
    if (!(this->*field.member).empty()) json[field.name] = this->*field.member;
  }
  return json;
}

}  // namespace VL
