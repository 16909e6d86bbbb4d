/*
 * Reads JSON files and folds them, in the order given, into a single value.
 */
#include "tools/pack/master/Topics.h"

#include <stdexcept>

#include "tools/pack/Job.h"

namespace VL::Pack {
namespace {

void Join(Json& whole, const Json& part) {
  if (whole.is_array() && part.is_array()) {
    whole.insert(whole.end(), part.begin(), part.end());
  } else if (whole.is_object() && part.is_object()) {
    // A key that `whole` lacks is created as null, which the last branch then replaces by the
    // part.
    for (const auto& [key, value] : part.items()) Join(whole[key], value);
  } else {
    whole = part;
  }
}

}  // namespace

Json ReadJson(const std::filesystem::path& file) {
  try {
    return Json::parse(ReadFile(file));
  } catch (const Json::exception& error) {
    throw std::runtime_error(file.string() + ": " + error.what());
  }
}

Json JoinTopics(const std::vector<std::filesystem::path>& files) {
  // Starts as null, so no files give null.
  Json whole;
  for (const auto& file : files) Join(whole, ReadJson(file));
  return whole;
}

}  // namespace VL::Pack
