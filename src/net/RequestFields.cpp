/*
 * Gives a field's value the text it travels as, the number and list constructors passing theirs to
 * the first one: {3, 5} becomes "3,5".
 */
#include "net/RequestFields.h"

#include <fmt/format.h>

#include <utility>

namespace VL::API {

Field::Field(std::string fieldName, std::string text) : name(std::move(fieldName)), value(std::move(text)) {}

Field::Field(std::string fieldName, int number) : Field(std::move(fieldName), std::to_string(number)) {}

Field::Field(std::string fieldName, const Ids& numbers)
    : Field(std::move(fieldName), fmt::format("{}", fmt::join(numbers, ","))) {}

}  // namespace VL::API
