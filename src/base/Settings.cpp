#include "base/Settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "base/Files.h"

namespace VL {
namespace {

enum Need { OPTIONAL, REQUIRED };

struct Field {
  const char* name;
  std::string Settings::* member;
  Need need = OPTIONAL;
};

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

};

}  // namespace

Settings Settings::Load(const std::filesystem::path& file) {
  try {
    const std::optional<std::string> text = Files::Read(file);
    if (!text) throw std::runtime_error("cannot be read");
    return FromJson(Json::parse(*text, nullptr, false));
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("settings file {}: {}", file.string(), error.what()));
  }
}

Settings Settings::FromJson(const Json& json) {
  if (!json.is_object()) throw std::runtime_error("not a JSON object");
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
  if (settings.serverRel.empty() && settings.startDomain.empty()) throw std::runtime_error("\"serverRel\" is missing");
  return settings;
}

Json Settings::ToJson() const {
  Json json = Json::object();
  for (const Field& field : FIELDS) {
    if (!(this->*field.member).empty()) json[field.name] = this->*field.member;
  }
  return json;
}

}  // namespace VL
