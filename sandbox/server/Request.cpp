/*
 * Reads typed values from a request's text fields. All readers go through Text, so an absent field
 * throws the same error everywhere.
 */
#include "sandbox/server/Request.h"

#include <stdexcept>

#include "base/Strings.h"

namespace VL::Sandbox {

const std::string& Request::Text(const std::string& name) const {
  const auto field = fields.find(name);
  if (field == fields.end()) throw std::invalid_argument("the field \"" + name + "\" is missing");
  return field->second;
}

int Request::Int(const std::string& name) const { return Strings::ParseInt(Text(name)); }

std::vector<int> Request::Ints(const std::string& name) const {
  std::vector<int> numbers;
  // An empty field is a valid empty list, unlike an absent one, which throws in Text.
  if (Text(name).empty()) return numbers;
  for (const std::string& item : Strings::Split(Text(name), ",")) numbers.push_back(Strings::ParseInt(item));
  return numbers;
}

Json Request::Parsed(const std::string& name) const {
  // Parsing without exceptions yields a discarded value, so the error can name the field.
  Json value = Json::parse(Text(name), nullptr, false);
  if (value.is_discarded()) throw std::invalid_argument("the field \"" + name + "\" is not JSON");
  return value;
}

}  // namespace VL::Sandbox
